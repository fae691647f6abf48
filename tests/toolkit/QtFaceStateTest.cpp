// The Qt face's own state: after a reset the face acts as before its first call.
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QPixmap>

#include "toolkit/Peer.h"
#include "toolkit/qt/Hooks.h"
#include "toolkit/qt/QtFace.h"

namespace velmarot {
namespace {

int idleTurns = 0;

bool CountTurnAndQuit()
{
    ++idleTurns;
    face::QuitLoop();
    return false;
}

// One idle turn of the face's, the loop running until it has come.
void RunOneIdleTurn()
{
    face::SetIdleWork(CountTurnAndQuit);
    qt::ScheduleIdleWork();
    face::RunLoop();
}

// An icon the face never sets, to see whether the face set its own over it.
QIcon MarkerIcon()
{
    QPixmap pixmap(4, 4);
    pixmap.fill(Qt::red);
    return QIcon(pixmap);
}

bool IconReplacedSince(const QIcon& marker)
{
    return QApplication::windowIcon().cacheKey() != marker.cacheKey();
}

TEST(QtFaceState, AResetMakesTheFirstIdleTurnSetTheIconAgain)
{
    qt::ResetFaceState();
    idleTurns = 0;
    const QIcon marker = MarkerIcon();

    QApplication::setWindowIcon(marker);
    RunOneIdleTurn();
    EXPECT_EQ(idleTurns, 1);
    EXPECT_TRUE(IconReplacedSince(marker)) << "the first idle turn sets the program's icon";

    QApplication::setWindowIcon(marker);
    RunOneIdleTurn();
    EXPECT_EQ(idleTurns, 2);
    EXPECT_FALSE(IconReplacedSince(marker)) << "without a reset the icon is set once";

    qt::ResetFaceState();
    RunOneIdleTurn();
    EXPECT_EQ(idleTurns, 3);
    EXPECT_TRUE(IconReplacedSince(marker)) << "after a reset the face is fresh";

    qt::ResetFaceState();
}

}  // namespace
}  // namespace velmarot
