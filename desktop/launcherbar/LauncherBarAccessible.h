#pragma once

// What screen readers learn of the launcher bar over the accessibility bus.
//
// The bar is a list (named by its accessible name) whose items are the
// categories: each is named by its caption, expandable, expanded while it
// is the open one and collapsed otherwise, and holds its entries. An entry
// is a push button named by its caption, its description the entry's
// target and parameters (BarEntry::Hint), "Target not found: " before them
// while the target is missing (BarEntry::TargetMissing), with a "press" action that does what a click
// does; entries of closed categories are invisible, and those scrolled out
// of the body off screen. The items are not widgets: their interfaces are
// made on demand, kept per bar and dropped when the bar is refilled
// (LauncherBar::ContentGeneration).
//
// The bar reports to the readers through the Announce functions; each
// costs nothing while no reader listens.

#include <QString>

namespace tavrin {

class BarEntry;
class LauncherBar;
struct BarHit;

// Registers the interface maker for the bar with Qt, where it stays until
// the application object goes (a second call changes nothing).
void InstallLauncherBarAccessibility();

// The keyboard's item changed (a Header, a Button, or nothing).
void AnnounceFocus(LauncherBar &bar, const BarHit &item);
// Header `closed` closed and `opened` opened (either may be -1).
void AnnounceOpenHeaderChanged(LauncherBar &bar, int closed, int opened);
// An entry is being activated (pressed true), and is done (false).
void AnnounceEntryPressed(LauncherBar &bar, const BarEntry &entry, bool pressed);
// The headers were removed: the readers ask again for what is there.
void AnnounceContentReplaced(LauncherBar &bar);
// The entry's description changed (its target went missing or came back).
void AnnounceDescriptionChanged(LauncherBar &bar, const BarEntry &entry);

// What readers hear as an entry's description: its target and parameters,
// and whether the target is missing.
QString EntryDescriptionOf(const BarEntry &entry);

} // namespace tavrin
