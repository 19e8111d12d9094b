#include "vcl/resources.h"

namespace {

// MAINICON: the 32 px picture of the icon in palette colours, drawn at build
// time from data/icons/icon_design.h like the installed icons.
#include "main_icon.xpm"

[[maybe_unused]] const bool registered = (RegisterIconResource("MAINICON", MainIconXpm), true);

}  // namespace
