#pragma once

#include <functional>
#include <string>
#include <vector>

class QuickOption;

/// Told whenever the option may have changed.
using QuickOptionListener = std::function<void(const QuickOption&)>;

/// One of the single-letter switches at the top of the menu column.
class QuickOption {
public:
    QuickOption(std::string letter, std::string toolTip, std::function<bool()> read,
                std::function<void()> flip)
        : icon(std::move(letter)),
          description(std::move(toolTip)),
          isOn(std::move(read)),
          doPerform(std::move(flip)) {}

    const std::string& GetIcon() const { return icon; }
    const std::string& GetDescription() const { return description; }
    bool GetToggle() const { return isOn(); }

    void Perform() const {
        doPerform();
        TellListeners();
    }

    /// It is kept for as long as the option exists.
    void AddListener(QuickOptionListener listener) { listeners.push_back(std::move(listener)); }
    void TellListeners() const {
        for (const QuickOptionListener& listener : listeners)
            listener(*this);
    }

private:
    std::string icon;
    std::string description;
    std::function<bool()> isOn;
    std::function<void()> doPerform;
    std::vector<QuickOptionListener> listeners;
};
