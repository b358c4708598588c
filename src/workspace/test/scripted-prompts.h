// A test's answers to the window's prompts: each prompt takes the next scripted answer and is
// recorded. A prompt the script does not expect fails the running test at once, naming its text,
// and is answered as cancelled, so a test never waits on a box.
#pragma once

#include "user-prompts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>

namespace tc::test {

enum class Prompt { alert, notice, confirm, askText, saveFileName, question };

inline const char* promptName(Prompt kind) {
    switch (kind) {
    case Prompt::alert:
        return "alert";
    case Prompt::notice:
        return "notice";
    case Prompt::confirm:
        return "confirm";
    case Prompt::askText:
        return "text prompt";
    case Prompt::saveFileName:
        return "save dialog";
    case Prompt::question:
        return "question";
    }
    return "prompt";
}

class ScriptedPrompts final : public UserPrompts {
  public:
    struct Shown {
        Prompt kind;
        std::string text; // the message, the prompt, the suggested path, or the question's title
    };

    // The next prompt is of `kind` and gets `reply`: the text typed, the path chosen, or the label
    // of the button pressed (for a confirm, any reply is OK). Nothing cancels: Cancel, an empty
    // path, or OK on a notice.
    void expect(Prompt kind, std::optional<std::string> reply = std::nullopt) {
        script_.push_back({kind, std::move(reply)});
    }
    // Every scripted answer was taken.
    bool finished() const { return script_.empty(); }
    const std::vector<Shown>& shown() const { return shown_; }
    // The texts of the prompts of `kind` shown so far, in order.
    std::vector<std::string> texts(Prompt kind) const {
        std::vector<std::string> out;
        for (const Shown& s : shown_)
            if (s.kind == kind) out.push_back(s.text);
        return out;
    }

    void alert(const std::string& text) override { take(Prompt::alert, text); }
    void notice(const std::string& text, const std::vector<std::string>& actions,
                std::function<void(std::size_t)> chosen) override {
        const std::optional<std::string> reply = take(Prompt::notice, text);
        if (!reply) return;
        const auto it = std::find(actions.begin(), actions.end(), *reply);
        if (it == actions.end()) {
            ADD_FAILURE() << "the notice \"" << text << "\" has no button \"" << *reply << "\"";
            return;
        }
        if (chosen) chosen(std::size_t(it - actions.begin()));
    }
    bool confirm(const std::string& text) override { return take(Prompt::confirm, text).has_value(); }
    std::optional<std::string> askText(const std::string& prompt, const std::string&) override {
        return take(Prompt::askText, prompt);
    }
    std::string saveFileName(const std::string& suggestedPath, const std::string&) override {
        return take(Prompt::saveFileName, suggestedPath).value_or("");
    }
    void question(const std::string& title, const std::string&, const std::string& confirmLabel,
                  const std::string&, std::function<void(bool)> answer) override {
        const std::optional<std::string> reply = take(Prompt::question, title);
        answer(reply == confirmLabel);
    }

  private:
    struct Step {
        Prompt kind;
        std::optional<std::string> reply;
    };

    std::optional<std::string> take(Prompt kind, const std::string& text) {
        shown_.push_back({kind, text});
        if (script_.empty() || script_.front().kind != kind) {
            ADD_FAILURE() << "unexpected " << promptName(kind) << ": \"" << text << "\"";
            return std::nullopt;
        }
        std::optional<std::string> reply = std::move(script_.front().reply);
        script_.pop_front();
        return reply;
    }

    std::deque<Step> script_;
    std::vector<Shown> shown_;
};

} // namespace tc::test
