#pragma once

#include <QStringList>
#include <QTest>
#include <string>

#include "app/unit1.h"
#include "support/message_box_watcher.h"

// Clicks Form1's button with the mouse, as a user would, and answers the
// message boxes the click brings up; returns their messages.
inline QStringList ClickButton1()
{
    return AnswerMessageBoxes([] { QTest::mouseClick(Form1->Button1->Widget(), Qt::LeftButton); });
}

// The messages of ClickButton1, one a line; empty when none came up.
inline std::string ClickButton1Messages() { return ClickButton1().join('\n').toStdString(); }
