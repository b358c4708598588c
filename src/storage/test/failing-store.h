// A key-value store for tests whose writes to chosen keys fail.
#pragma once

#include "key-value-store.h"

#include <set>
#include <string>
#include <string_view>

namespace tc::test {

// A memory store whose writes to chosen keys fail, as a full disk or a locked file would make
// them; every other call goes through.
class FailingStore final : public KeyValueStore {
  public:
    MemoryKeyValueStore values;
    std::set<std::string, std::less<>> failingKeys;
    bool failKeysStartingWith = false; // a failing key also fails every key it begins
    int writes = 0;                    // successful sets and removes

    std::optional<std::string> get(std::string_view key) const override { return values.get(key); }
    bool set(std::string_view key, std::string_view value) override {
        if (fails(key)) return false;
        ++writes;
        return values.set(key, value);
    }
    bool remove(std::string_view key) override {
        if (fails(key)) return false;
        ++writes;
        return values.remove(key);
    }

  private:
    bool fails(std::string_view key) const {
        for (const std::string& failing : failingKeys)
            if (key == failing || (failKeysStartingWith && key.substr(0, failing.size()) == failing))
                return true;
        return false;
    }
};

} // namespace tc::test
