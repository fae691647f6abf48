// Everything the Qt face keeps from one call to the next, in one object: a test can put the face
// back as it was before its first call.
#pragma once

#include <string>
#include <vector>

#include <QAccessible>
#include <QString>
#include <QtGlobal>

#include "toolkit/FacePolicy.h"

namespace velmarot::qt {

// A complaint of Qt's held back while the display opens.
struct HeldMessage {
    QtMsgType type;
    const char* file;  // the context's texts are literals of Qt's, alive as long as Qt is
    int line;
    const char* function;
    const char* category;
    QString text;
};

struct FaceState {
    // While the display opens.
    std::vector<HeldMessage> heldMessages;
    QtMessageHandler previousHandler = nullptr;
    std::string programName = face::kProgramName;
    // The idle work, and whether its turn is already on the way.
    bool (*idleWork)() = nullptr;
    bool idleScheduled = false;
    // The program's icon is set at the first idle turn, once.
    bool iconSet = false;
    // Where accessibility events go after the mask, if not to Qt's own delivery.
    QAccessible::UpdateHandler accessibilityListener = nullptr;
};

FaceState& State();

}  // namespace velmarot::qt
