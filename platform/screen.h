#pragma once

#include <functional>
#include <optional>
#include <string>
#include <QList>
#include <QPoint>

class QAction;
class QImage;
class QMessageBox;
class QWidget;

// What a desktop and a browser page do differently with the program's
// windows and files, one file each (screen_desktop.cpp, screen_wasm.cpp).

// Shows a form's window: on a desktop as a framed window of the form's size,
// in a page frameless over the whole canvas, its client area's upper-left
// corner at the canvas's.
void ShowFormWindow(QWidget* window);

// Shows the box (made with new; this takes it) modally and calls dismissed
// once the user has closed it. A desktop waits here (exec); a browser
// cannot, so there the box is shown application-modal, as exec() makes it,
// and this returns at once.
void ShowMessageBox(QMessageBox* box, const std::function<void()>& dismissed);

// Brings a window that was just shown into what the screen shows: nothing on
// a desktop; on a touchscreen a page shows a part of the form only, and a
// window placed beside the form was outside it.
void BringIntoView(QWidget* window);

// Shows a menu of the actions at the screen position, over parent; an action
// chosen is triggered. A desktop waits until the menu is closed (as Qt's
// own context menus do); a browser cannot wait, and returns at once.
// Opened from the keyboard, the menu's first item is current as it opens,
// so that a screen reader says the menu and its item at once, and Return
// chooses it.
enum class MenuOpenedBy { Mouse, Keyboard };
void ShowContextMenu(const QList<QAction*>& actions, QPoint globalPosition, QWidget* parent,
                     MenuOpenedBy openedBy = MenuOpenedBy::Mouse);

// Asks for the name of a file to save to, over the window of parent; nothing
// for Cancel. A browser asks where its download goes by itself: there the
// suggested name is the answer.
std::optional<std::string> AskSaveFileName(QWidget* parent, const std::string& title, const std::string& filter,
                                           const std::string& defaultSuffix, const std::string& suggested);

// Puts the image on the clipboard as a PNG; throws Exception, in the user's
// language, where the system does not allow it.
void CopyImageToClipboard(const QImage& image);

// Writes the image as a PNG file of that name (a desktop), or offers the
// PNG as a download of that name (a browser, which asks where). Throws
// Exception with the reason when it fails; a file that was there stays.
void WriteImageFile(const QImage& image, const std::string& fileName);

// Whether the windows are a browser page's, where a screen reader hears
// nothing of the program's own accessible objects: Qt's web build gives it
// nothing inside the canvas. (There a shown view for a desktop's reader,
// announcement.h, even stopped the chart's window from showing.)
bool InBrowserPage();

// Says the text to a screen reader through the page's live region, in a
// browser (page.js). Nothing on a desktop, whose readers hear the form's
// announcement (announcement.h).
void AnnounceInPage(const std::string& text);

// After the entry has returned: a desktop frees the forms and the Qt
// application object (finalize) before the process ends. In a page the entry
// returns only when the start-up failed (the message loop never returns
// there), and the page keeps the program, and the box of the failure, alive.
void FinishProgram(const std::function<void()>& finalize);
