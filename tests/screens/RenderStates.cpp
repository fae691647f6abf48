// Drives both windows through their states with real input and saves a picture of each:
// render_states OUTPUT_FOLDER. The output file goes to a temporary folder, not the current one.
#include <cstdio>

#include <fstream>

#include <QApplication>
#include <QDir>
#include <QTest>
#include <QTimer>

#include "EntryFormInput.h"
#include "ModalAnswerer.h"
#include "TempDirectory.h"
#include "UserInput.h"
#include "forms/Unit1.h"
#include "forms/Unit2.h"
#include "toolkit/Application.h"
#include "toolkit/Peer.h"
#include "toolkit/qt/Hooks.h"

namespace {

using namespace velmarot;
using testing::ClickOn;

// Set once in main, before RenderAll runs; Save builds each picture's path from it.
QString outputFolder;

// A window that does not appear in time is only reported on stderr, and the run goes on.
void WaitUntilShown(TForm& form)
{
    if (!QTest::qWaitForWindowExposed(qt::WindowOf(form)))
        std::fprintf(stderr, "%s did not appear\n", form.Caption().c_str());
}

// Writes the form's window as name + ".png" in the output folder, so "count-dialog" becomes
// count-dialog.png. The name is read as Latin-1, and a second use of it would replace the earlier
// picture.
void Save(TForm& form, const char* name)
{
    QTest::qWait(50);  // let the window paint what the last input changed
    const QString path = QDir(outputFolder).filePath(QString::fromLatin1(name) + ".png");
    if (!qt::WindowOf(form)->grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// The check of the run's file, with two lines SourceMod reads other than meant added to it: the
// report window is saved while it is open, then closed.
void SaveTheCheck(TForm1& form1)
{
    std::ofstream("admins_simple.ini", std::ios::app) << "\"76561198000000000\" \"b\"\r\n"
                                                          "\"STEAM_0:1:234567\" \"c\"\r\n";
    QTimer::singleShot(300, [] {
        QWidget* report = QApplication::activeModalWidget();
        if (report == nullptr) {
            std::fprintf(stderr, "no report window\n");
            return;
        }
        const QString path = QDir(outputFolder).filePath(QStringLiteral("check-report.png"));
        if (!report->grab().save(path))
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        report->close();
    });
    testing::ClickMenuItem(*form1.N3);
}

void RenderAll()
{
    TForm2& form2 = *Unit2::Form2;
    TForm1& form1 = *Unit1::Form1;
    WaitUntilShown(form2);
    ClickOn(*form2.RadioButton[3]);
    Save(form2, "count-dialog");
    ClickOn(*form2.Button1);
    WaitUntilShown(form1);
    Save(form1, "entry-waiting-for-mode");

    ClickOn(*form1.RadioButton3);
    ClickOn(*form1.Edit2);
    testing::TypeInto(*form1.Edit2, "GoRRi7aX");
    Save(form1, "entry-nick-password");

    testing::ModalAnswerer answerer;
    testing::DescribeAdmin(form1, *form1.RadioButton1, "Brelk", "STEAM_0:1:234567", "99", {16});
    Save(form1, "entry-flags-ticked");
    ClickOn(*form1.Button1);
    testing::DescribeAdmin(form1, *form1.RadioButton2, "Brelk", "192.168.1.2", "50", {2, 3, 4, 5, 6, 7});
    ClickOn(*form1.Button1);
    testing::DescribeAdmin(form1, *form1.RadioButton3, "Брелк", "GoRRi7aX", "10", {1, 2, 11});
    ClickOn(*form1.Button1);
    Save(form1, "entry-run-finished");
    SaveTheCheck(form1);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const auto platform = face::OpenPlatform(argv[0]);
    if (!platform)
        return 1;
    outputFolder = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QDir().mkpath(outputFolder);
    testing::TempWorkingDirectory workingFolder;
    Application.SetTitle(EntryFormCaption);
    Application.CreateForm(Unit2::Form2);
    Application.CreateForm(Unit1::Form1);
    RenderAll();
    Application.DestroyForms();
    return 0;
}
