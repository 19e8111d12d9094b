#pragma once

class QMenu;

// Makes the menu's first item that can be chosen its current one once the
// menu is on the screen, as a menu opened from the keyboard has it: a
// screen reader hears the menu open with that item, and Return chooses it.
void MakeFirstItemCurrentOnceShown(QMenu* menu);
