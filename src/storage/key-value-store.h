// The program's persistent key-value store, as the logic layers see it. Keys and values are text
// (values are often JSON text); the desktop host decides where the data lives.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace tc {

// A store of text values by text key. Implementations are used from one thread at a time.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // The value stored under key, or none when the key is absent or cannot be read.
    virtual std::optional<std::string> get(std::string_view key) const = 0;

    // Stores value under key, replacing any earlier value. False when the write failed; the
    // earlier value, if any, is then still in force.
    virtual bool set(std::string_view key, std::string_view value) = 0;

    // Removes key. Removing an absent key succeeds; false only when the write failed.
    virtual bool remove(std::string_view key) = 0;

    // Runs `change` as one read-modify-write that no other user of the same store interleaves
    // with: what it reads is the latest state, and its writes are kept all together when it
    // returns true and none of them when it returns false or throws. False when the change said
    // so or the store could not begin or keep it. A call inside `change` joins the one running.
    // A store only this process uses needs nothing more than running `change`.
    virtual bool atomically(const std::function<bool()>& change) { return change(); }
};

// A store that lives only as long as the object: for tests, and for a run whose database could
// not be opened. Writes never fail.
class MemoryKeyValueStore final : public KeyValueStore {
  public:
    std::optional<std::string> get(std::string_view key) const override;
    bool set(std::string_view key, std::string_view value) override;
    bool remove(std::string_view key) override;

  private:
    std::map<std::string, std::string, std::less<>> values_;
};

} // namespace tc
