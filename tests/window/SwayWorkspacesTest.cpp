// Reading sway's answer about its workspaces: the message framing and the
// work area of an output.

#include "docking/SwayWorkspaces.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace tavrin {
namespace {

QByteArray Header(const char *magic, std::uint32_t length, std::uint32_t type)
{
    QByteArray bytes(magic, 6);
    bytes.append(reinterpret_cast<const char *>(&length), 4);
    bytes.append(reinterpret_cast<const char *>(&type), 4);
    return bytes;
}

TEST(SwayIpc, TheRequestIsTheMagicAnEmptyPayloadAndTheType)
{
    EXPECT_EQ(SwayIpcRequest(SwayGetWorkspaces), Header("i3-ipc", 0, 1));
}

TEST(SwayIpc, AReplyHeaderGivesItsLengthOnlyForTheTypeAskedAndAnAcceptableLength)
{
    struct Case {
        const char *what;
        QByteArray header;
        std::optional<std::uint32_t> length;
    };
    const std::vector<Case> cases{
        {"a reply to GET_WORKSPACES", Header("i3-ipc", 321, 1), 321u},
        {"the longest accepted", Header("i3-ipc", SwayIpcMaxPayload, 1), SwayIpcMaxPayload},
        {"too long", Header("i3-ipc", SwayIpcMaxPayload + 1, 1), std::nullopt},
        {"another type (an event)", Header("i3-ipc", 10, 0x80000000u), std::nullopt},
        {"another magic", Header("i3-ipx", 10, 1), std::nullopt},
        {"cut short", Header("i3-ipc", 10, 1).left(13), std::nullopt},
        {"empty", QByteArray(), std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SwayIpcReplyLength(c.header, SwayGetWorkspaces), c.length) << c.what;
}

// Two outputs, a panel of 30 on top of DP-1 (its shown workspace 2), the
// other output's workspace 3 hidden behind 4.
const char *const Workspaces = R"([
 {"num": 1, "name": "1", "visible": false, "focused": false, "output": "DP-1",
  "rect": {"x": 0, "y": 30, "width": 1920, "height": 1050}},
 {"num": 2, "name": "2", "visible": true, "focused": true, "output": "DP-1",
  "rect": {"x": 0, "y": 30, "width": 1920, "height": 1050}},
 {"num": 3, "name": "3", "visible": false, "focused": false, "output": "HDMI-A-1",
  "rect": {"x": 1920, "y": 0, "width": 1280, "height": 1024}},
 {"num": 4, "name": "4", "visible": true, "focused": false, "output": "HDMI-A-1",
  "rect": {"x": 1920, "y": 0, "width": 1280, "height": 990}}
])";

TEST(VisibleWorkspaceArea, IsTheRectOfTheWorkspaceShownOnTheOutput)
{
    struct Case {
        const char *what;
        QByteArray payload;
        QString output;
        std::optional<QRect> area;
    };
    const std::vector<Case> cases{
        {"the output with a panel", Workspaces, "DP-1", QRect(0, 30, 1920, 1050)},
        {"the other output's shown workspace", Workspaces, "HDMI-A-1", QRect(1920, 0, 1280, 990)},
        {"an output sway does not name", Workspaces, "eDP-1", std::nullopt},
        {"no JSON", "i3-ipc", "DP-1", std::nullopt},
        {"an object, not an array", R"({"output": "DP-1", "visible": true})", "DP-1", std::nullopt},
        {"an empty rect", R"([{"output": "DP-1", "visible": true, "rect": {"x": 0, "y": 0, "width": 0, "height": 5}}])",
         "DP-1", std::nullopt},
        {"a rect of text",
         R"([{"output": "DP-1", "visible": true, "rect": {"x": "0", "y": 0, "width": 9, "height": 5}}])", "DP-1",
         std::nullopt},
        {"a fraction", R"([{"output": "DP-1", "visible": true, "rect": {"x": 0.5, "y": 0, "width": 9, "height": 5}}])",
         "DP-1", std::nullopt},
        {"a number past any screen",
         R"([{"output": "DP-1", "visible": true, "rect": {"x": 1e300, "y": 0, "width": 9, "height": 5}}])", "DP-1",
         std::nullopt},
        {"no rect", R"([{"output": "DP-1", "visible": true}])", "DP-1", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(VisibleWorkspaceArea(c.payload, c.output), c.area) << c.what;
}

} // namespace
} // namespace tavrin
