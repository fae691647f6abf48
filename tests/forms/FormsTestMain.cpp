// The forms tests run inside one Qt application on the offscreen platform, set up as the program
// sets itself up.
#include <gtest/gtest.h>

#include <QApplication>

#include "toolkit/Application.h"

int main(int argc, char** argv)
{
    // ctest pins the environment; listing the tests for it runs this program without it.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int qtArgc = 1;
    QApplication qt(qtArgc, argv);
    velmarot::Application.Initialize();
    velmarot::Application.SetTitle(QStringLiteral("Велмарот (SourceMod)"));
    return RUN_ALL_TESTS();
}
