// The Win32 face's modal message boxes.
#include "toolkit/win32/Win32Face.h"

namespace velmarot::face {

void ShowModalBox(BoxIcon icon, const std::string& caption, const std::string& text)
{
    // Owned by the window that raised it and modal to it: once the box closes, that window is
    // active again and gives the focus back to the control that had it (its WM_ACTIVATE). A box
    // with no owner would leave no window active, and the keys that follow would be lost.
    HWND owner = GetActiveWindow();
    const UINT modality = owner != nullptr ? MB_APPLMODAL : MB_TASKMODAL;
    MessageBoxW(owner, win32::Wide(text).c_str(), win32::Wide(caption).c_str(),
                MB_OK | modality | (icon == BoxIcon::Stop ? MB_ICONSTOP : 0));
}

}  // namespace velmarot::face
