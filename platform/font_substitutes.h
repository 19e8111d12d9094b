#pragma once

// Form descriptions name the classic Windows interface faces. Where such a
// face is not installed, Qt is told which installed face has close metrics,
// so a form keeps its face name and its texts still fit its fields.
void InstallFontSubstitutes();
