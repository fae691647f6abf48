// Group boxes on the Qt face: a group box widget the focus never stops at, which is the place of
// the controls it holds.
#pragma once

#include <QGroupBox>

#include "toolkit/qt/WidgetPeer.h"

namespace velmarot::qt {

class FrameWidget : public QGroupBox {
public:
    FrameWidget(TGroupBox&, QWidget* parent) : QGroupBox(parent) { setFocusPolicy(Qt::NoFocus); }
};

using FramePeer = WidgetPeer<FrameWidget, face::FramePeer>;

}  // namespace velmarot::qt
