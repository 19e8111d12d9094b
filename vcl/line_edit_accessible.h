#pragma once

// Qt 6.4 gives a line edit's text to a screen reader in attribute runs of
// no length, and Orca ends the line where the last run ends: it speaks a
// value twice, the second time without its last character. Installed once,
// before a screen reader first asks for a line edit, this gives every line
// edit that shows its text as it is an accessible text of its own, whose
// one attribute run covers the whole text.
void InstallLineEditAccessible();
