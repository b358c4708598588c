// A map from line label to line that keeps its lines in the order they were first created, which
// is the order an estimate is displayed in.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tc {

template <typename Line> class LineMap {
  public:
    // The line labelled `label`, appended as a default line when there is none yet.
    Line& operator[](std::string_view label) {
        for (auto& [key, line] : lines_)
            if (key == label) return line;
        return lines_.emplace_back(std::string(label), Line{}).second;
    }

    // The line labelled `label`, or nullptr.
    const Line* find(std::string_view label) const {
        for (const auto& [key, line] : lines_)
            if (key == label) return &line;
        return nullptr;
    }

    bool empty() const { return lines_.empty(); }
    std::size_t size() const { return lines_.size(); }
    auto begin() const { return lines_.begin(); }
    auto end() const { return lines_.end(); }
    auto begin() { return lines_.begin(); }
    auto end() { return lines_.end(); }

  private:
    // An estimate has a few dozen lines at most, so a linear search beats any index.
    std::vector<std::pair<std::string, Line>> lines_;
};

} // namespace tc
