// The multi-selection tree with input injected into the window layer, and
// its painting: text colours, markers and the List of Objects' tick.
#include <gtest/gtest.h>

#include "TreeSelectionCases.h"
#include "platform/ui/Backend.h"

using namespace platform;

namespace {

class InjectedInput : public tree_cases::Input {
public:
    void Click(POINT p, const std::string& modifier) override {
        const unsigned key = modifier == "shift" ? unsigned{VK_SHIFT} : modifier == "ctrl" ? unsigned{VK_CONTROL} : 0u;
        if (key)
            InjectKeyDown(key);
        InjectMouseDown(p);
        PumpPostedMessages();
        InjectMouseUp(p);
        PumpPostedMessages();
        if (key)
            InjectKeyUp(key);
        PumpPostedMessages();
        clock_.Skip(1000);  // two clicks of a case are never a double click
    }
    void Drag(POINT from, POINT to) override {
        InjectMouseDown(from);
        PumpPostedMessages();
        InjectMouseMove(POINT{from.x, (from.y + to.y) / 2});
        PumpPostedMessages();
        InjectMouseMove(to);
        PumpPostedMessages();
        InjectMouseUp(to);
        PumpPostedMessages();
        clock_.Skip(1000);
    }
    void Key(const std::string& key) override {
        const bool shift = key.rfind("shift+", 0) == 0;
        const std::string name = shift ? key.substr(6) : key;
        if (shift)
            InjectKeyDown(VK_SHIFT);
        InjectKey(name == "Down" ? VK_DOWN : VK_UP);
        if (shift)
            InjectKeyUp(VK_SHIFT);
        PumpPostedMessages();
    }

private:
    VirtualClock clock_;
};

}  // namespace

TEST(TreeCtrlEx, SelectionRulesByInjectedInput) {
    tree_cases::TreeWindow window;
    ASSERT_TRUE(window.Open(100, 100));
    InjectedInput input;
    tree_cases::RunCases(window, input, [] { PumpPostedMessages(); });
    ResetWindowLayer();
}
