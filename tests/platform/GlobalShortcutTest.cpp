// The global shortcut without an X server: the text of a combination as a
// keysym and modifier bits, and the grabs and key events over a fake
// server that records them.

#include "x11/GlobalShortcut.h"
#include "x11/KeyChord.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

using namespace tavrin::x11;

namespace {

TEST(KeyChord, TextBecomesAKeysymAndModifierBits)
{
    struct Case {
        const char *text;
        std::uint32_t keysym;
        std::uint16_t modifiers;
        const char *written;
    };
    const std::vector<Case> cases{
        {"Ctrl+Alt+Space", XK_space, kControlBit | kAltBit, "Ctrl+Alt+Space"},
        {"ctrl+alt+space", XK_space, kControlBit | kAltBit, "Ctrl+Alt+Space"},
        {" Meta+F12 ", XK_F12, kMetaBit, "Meta+F12"},
        {"Shift+Ctrl+T", XK_t, kShiftBit | kControlBit, "Ctrl+Shift+T"},
        {"Alt+7", XK_7, kAltBit, "Alt+7"},
        {"F1", XK_F1, 0, "F1"},
        {"Ctrl+F35", XK_F35, kControlBit, "Ctrl+F35"},
        {"Ctrl+Return", XK_Return, kControlBit, "Ctrl+Return"},
        {"Alt+Tab", XK_Tab, kAltBit, "Alt+Tab"},
        {"Ctrl+Esc", XK_Escape, kControlBit, "Ctrl+Esc"},
        {"Meta+Left", XK_Left, kMetaBit, "Meta+Left"},
        {"Ctrl+PgDown", XK_Page_Down, kControlBit, "Ctrl+PgDown"},
        {"Ctrl+Home", XK_Home, kControlBit, "Ctrl+Home"},
        {"Ctrl+Ins", XK_Insert, kControlBit, "Ctrl+Ins"},
        {"Ctrl+Del", XK_Delete, kControlBit, "Ctrl+Del"},
        {"Ctrl+Alt+,", XK_comma, kControlBit | kAltBit, "Ctrl+Alt+,"},
        {"Meta+/", XK_slash, kMetaBit, "Meta+/"},
        {"Ctrl+`", XK_grave, kControlBit, "Ctrl+`"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const KeyChordParse parse = ParseKeyChord(QString::fromUtf8(c.text));
        ASSERT_TRUE(parse.chord.has_value()) << parse.error.toStdString();
        EXPECT_EQ(parse.chord->keysym, c.keysym);
        EXPECT_EQ(parse.chord->modifiers, c.modifiers);
        EXPECT_EQ(parse.chord->text.toStdString(), c.written);
    }
}

TEST(KeyChord, TextThatIsNoUsableCombinationIsRefusedWithAReason)
{
    for (const char *text : {"", "Ctrl+Alt+Spcae", "Ctrl+Alt+", "Ctrl+A, Ctrl+B", "Space", "a", "Shift+A", "Shift+1",
                             "Ctrl+Alt+!", "Ctrl+Alt+é", "Ctrl+VolumeUp", "Ctrl+Alt+Space+Tab"}) {
        SCOPED_TRACE(text);
        const KeyChordParse parse = ParseKeyChord(QString::fromUtf8(text));
        EXPECT_FALSE(parse.chord.has_value()) << parse.chord->text.toStdString();
        EXPECT_FALSE(parse.error.isEmpty());
    }
}

// An X server of plain values: a keyboard, a modifier mapping, the grabs of
// other programs and ours.
class FakeGrabs : public KeyGrabs {
public:
    std::map<std::uint32_t, std::uint8_t> keyboard{{XK_space, 65}, {XK_F12, 96}, {XK_t, 28}};
    std::uint16_t numLockBit = 1 << 4; // Mod2
    std::set<std::pair<std::uint8_t, std::uint16_t>> others;
    std::set<std::pair<std::uint8_t, std::uint16_t>> ours;
    bool refuseAll = false;
    GlobalShortcut *delivered = nullptr;

    std::optional<std::uint8_t> KeycodeOf(std::uint32_t keysym) override
    {
        const auto key = keyboard.find(keysym);
        return key == keyboard.end() ? std::nullopt : std::optional<std::uint8_t>(key->second);
    }
    std::uint16_t NumLockBit() override { return numLockBit; }
    Grab GrabKey(std::uint8_t keycode, std::uint16_t modifiers) override
    {
        if (refuseAll)
            return Grab::Failed;
        if (others.count({keycode, modifiers}) != 0)
            return Grab::Taken;
        ours.insert({keycode, modifiers});
        return Grab::Done;
    }
    void UngrabKey(std::uint8_t keycode, std::uint16_t modifiers) override { ours.erase({keycode, modifiers}); }
    void Deliver(GlobalShortcut *shortcut) override { delivered = shortcut; }
};

using Grabs = std::set<std::pair<std::uint8_t, std::uint16_t>>;

TEST(GlobalShortcut, GrabsTheCombinationWithEveryStateOfNumLockAndCapsLock)
{
    struct Case {
        const char *what;
        std::uint16_t numLockBit;
        Grabs grabs;
    };
    const std::uint16_t ctrlAlt = kControlBit | kAltBit;
    const std::vector<Case> cases{
        {"Num Lock on Mod2",
         1 << 4,
         {{65, ctrlAlt}, {65, ctrlAlt | kLockBit}, {65, ctrlAlt | 1 << 4}, {65, ctrlAlt | kLockBit | 1 << 4}}},
        {"Num Lock on Mod3",
         1 << 5,
         {{65, ctrlAlt}, {65, ctrlAlt | kLockBit}, {65, ctrlAlt | 1 << 5}, {65, ctrlAlt | kLockBit | 1 << 5}}},
        {"no Num Lock key", 0, {{65, ctrlAlt}, {65, ctrlAlt | kLockBit}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeGrabs server;
        server.numLockBit = c.numLockBit;
        {
            GlobalShortcut shortcut(server, [] {});
            const ShortcutStatus status = shortcut.Set(QStringLiteral("Ctrl+Alt+Space"));
            EXPECT_EQ(status.state, ShortcutState::Active) << status.reason.toStdString();
            EXPECT_EQ(server.ours, c.grabs);
            EXPECT_EQ(server.delivered, &shortcut);

            shortcut.Set(QStringLiteral("Meta+F12"));
            EXPECT_EQ(server.ours.count({65, ctrlAlt}), 0u) << "the old combination is let go of";
            EXPECT_EQ(server.ours.size(), c.grabs.size());
        }
        EXPECT_TRUE(server.ours.empty()) << "let go of when the shortcut ends";
        EXPECT_EQ(server.delivered, nullptr);
    }
}

TEST(GlobalShortcut, AChangedKeyboardMappingIsGrabbedAnew)
{
    FakeGrabs server;
    GlobalShortcut shortcut(server, [] {});
    ASSERT_EQ(shortcut.Set(QStringLiteral("Meta+F12")).state, ShortcutState::Active);
    server.keyboard[XK_F12] = 97;
    server.numLockBit = 1 << 5; // Num Lock moved to Mod3
    shortcut.KeyboardChanged();
    EXPECT_EQ(shortcut.Status().state, ShortcutState::Active);
    EXPECT_EQ(
        server.ours,
        (Grabs{
            {97, kMetaBit}, {97, kMetaBit | kLockBit}, {97, kMetaBit | 1 << 5}, {97, kMetaBit | kLockBit | 1 << 5}}));
    EXPECT_EQ(shortcut.Status().keys, QStringLiteral("Meta+F12"));

    shortcut.Set(QStringLiteral("none"));
    shortcut.KeyboardChanged();
    EXPECT_TRUE(server.ours.empty()) << "no shortcut, nothing to grab anew";
}

TEST(GlobalShortcut, ACombinationHeldByAnotherProgramIsLetGoOfEntirelyAndReported)
{
    FakeGrabs server;
    // The other program grabbed only the Num Lock variant.
    server.others.insert({65, kControlBit | kAltBit | 1 << 4});
    GlobalShortcut shortcut(server, [] {});
    const ShortcutStatus status = shortcut.Set(QStringLiteral("ctrl+alt+space"));
    EXPECT_EQ(status.state, ShortcutState::Taken);
    EXPECT_EQ(status.keys, QStringLiteral("Ctrl+Alt+Space"));
    EXPECT_TRUE(server.ours.empty()) << "no half grab is left";
    EXPECT_EQ(server.delivered, nullptr);

    EXPECT_EQ(shortcut.Set(QStringLiteral("Meta+F12")).state, ShortcutState::Active) << "another one can be had";
    EXPECT_EQ(shortcut.Set(QStringLiteral("none")).state, ShortcutState::Off);
    EXPECT_TRUE(server.ours.empty());
    EXPECT_EQ(shortcut.Set(QStringLiteral("Ctrl+Alt+Spcae")).state, ShortcutState::Unusable);
    EXPECT_EQ(shortcut.Set(QStringLiteral("Ctrl+Alt+Q")).state, ShortcutState::NoKey) << "no such key here";
    server.refuseAll = true;
    EXPECT_EQ(shortcut.Set(QStringLiteral("Meta+F12")).state, ShortcutState::Failed);
    EXPECT_TRUE(server.ours.empty());
}

TEST(GlobalShortcut, APressCallsOnceWhateverTheLockKeysAndRepeatsDoNot)
{
    FakeGrabs server;
    int presses = 0;
    GlobalShortcut shortcut(server, [&presses] { ++presses; });
    ASSERT_EQ(shortcut.Set(QStringLiteral("Ctrl+Alt+Space")).state, ShortcutState::Active);
    const std::uint16_t ctrlAlt = kControlBit | kAltBit;
    const std::uint16_t numLock = 1 << 4;
    const std::uint16_t button1 = 1 << 8;

    struct Event {
        bool press;
        std::uint8_t keycode;
        std::uint16_t state;
        std::uint32_t time;
        int presses; // after the event
    };
    const std::vector<Event> events{
        {true, 65, ctrlAlt, 100, 1},
        {true, 65, ctrlAlt, 130, 1}, // held: detectable auto-repeat
        {true, 65, ctrlAlt, 160, 1},
        {false, 65, ctrlAlt, 200, 1},
        {true, 65, ctrlAlt, 200, 1}, // a repeat as a release and a press at one time
        {false, 65, ctrlAlt, 230, 1},
        {true, 65, ctrlAlt | numLock, 300, 2},
        {false, 65, ctrlAlt | numLock, 320, 2},
        {true, 65, ctrlAlt | kLockBit | numLock | button1, 400, 3},
        {false, 65, ctrlAlt, 420, 3},
        {true, 65, kControlBit, 500, 3}, // not the combination
        {false, 65, kControlBit, 520, 3},
        {true, 28, ctrlAlt, 600, 3}, // another key
        {true, 65, ctrlAlt | kShiftBit, 700, 3},
        {false, 65, ctrlAlt, 720, 3},
        {true, 65, ctrlAlt, 800, 4},
    };
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        const Event &e = events[i];
        shortcut.KeyEvent(e.press, e.keycode, e.state, e.time);
        EXPECT_EQ(presses, e.presses);
    }
    shortcut.Set(QStringLiteral("none"));
    shortcut.KeyEvent(true, 65, ctrlAlt, 900);
    EXPECT_EQ(presses, 4) << "no calls once it is off";
}

} // namespace
