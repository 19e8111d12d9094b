#pragma once

// Qt tells a screen reader a menu item's shortcut only as its key binding,
// in a form that Orca 43 does not speak: the chart's item was heard as
// "Convergence…" without its Ctrl+K. Installed once, this gives each menu
// item with a shortcut an accessible object of its own that says the
// shortcut as its description, in the words the menu shows it in ("Strg+K"
// in German); the items without one stay Qt's.
void InstallShortcutMenuItemAccessible();
