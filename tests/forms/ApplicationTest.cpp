// The application object: creating forms, the main form, the loop and its end, and the
// program's outer frame with its error box.
#include <QApplication>
#include <QTimer>

#include "FormsFixture.h"
#include "toolkit/Exceptions.h"

namespace velmarot {
namespace {

using testing::ModalAnswerer;

// Notes, while it is being built, what its global holds.
class ProbeForm : public TForm {
public:
    // CreateForm gets this variable by reference and the constructor reads it back, which is how a
    // test learns whether it was set before the constructor body ran.
    static ProbeForm* global;
    static ProbeForm* seenDuringConstruction;
    static bool fail;

    ProbeForm() : TForm("probe")
    {
        // Noted before the possible throw, so a construction that fails still leaves its record.
        seenDuringConstruction = global;
        if (fail)
            throw Exception("Форма не создана");
    }
};
ProbeForm* ProbeForm::global = nullptr;
ProbeForm* ProbeForm::seenDuringConstruction = nullptr;
bool ProbeForm::fail = false;

class ApplicationTest : public ::testing::Test {
protected:
    // The forms go first, because the check on top-level widgets would otherwise find their
    // windows. The fail flag is static and would carry over into the next test if it were not
    // cleared here.
    void TearDown() override
    {
        Application.DestroyForms();
        ProbeForm::fail = false;
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
    }
};

TEST_F(ApplicationTest, GlobalHoldsTheFormWhileItIsBuiltAndTheFirstFormIsTheMainOne)
{
    Application.CreateForm(ProbeForm::global);
    ASSERT_NE(ProbeForm::global, nullptr);
    EXPECT_EQ(ProbeForm::seenDuringConstruction, ProbeForm::global);
    EXPECT_EQ(Application.MainForm(), ProbeForm::global);

    // A later form must not take the main form's place; the first one created keeps it.
    TForm2* second = nullptr;
    Application.CreateForm(second);
    EXPECT_EQ(Application.MainForm(), ProbeForm::global);
    // Called here rather than left to TearDown, because DestroyForms also sets the local variable
    // second to null, and that variable must still exist. TearDown then calls it again with no
    // forms left.
    Application.DestroyForms();
    EXPECT_EQ(ProbeForm::global, nullptr);
    EXPECT_EQ(second, nullptr);
}

TEST_F(ApplicationTest, GlobalIsNullAgainWhenConstructionFails)
{
    ProbeForm::fail = true;
    EXPECT_THROW(Application.CreateForm(ProbeForm::global), Exception);
    // The global was already set when the constructor threw, so CreateForm has to take the pointer
    // back, and the failed form must not stay on as the main one.
    EXPECT_EQ(ProbeForm::global, nullptr);
    EXPECT_EQ(Application.MainForm(), nullptr);
}

TEST_F(ApplicationTest, ClosingTheEntryFormEndsTheLoopAndDestroysBothForms)
{
    testing::TempWorkingDirectory directory;
    EXPECT_EQ(RunProgram("velmarot", [] {
        Application.CreateForm(Unit2::Form2);
        Application.CreateForm(Unit1::Form1);
        // Queued before Run, so the clicks happen only once the loop is turning. The first two
        // clicks bring up the entry form, and the close request then lets Run return.
        QTimer::singleShot(0, [] {
            testing::ClickOn(*Unit2::Form2->RadioButton[1]);
            testing::ClickOn(*Unit2::Form2->Button1);
            testing::RequestClose(*Unit1::Form1);
        });
        Application.Run();
    }), 0);
    EXPECT_EQ(Unit1::Form1, nullptr);
    EXPECT_EQ(Unit2::Form2, nullptr);
}

TEST_F(ApplicationTest, RestartNeverEndsTheProgram)
{
    testing::TempWorkingDirectory directory;
    // Starts as false, so the test also fails if the loop ends before the inner timer has fired.
    // It is filled in while the loop runs, since the forms are gone afterwards.
    bool stillRunning = false;
    RunProgram("velmarot", [&] {
        Application.CreateForm(Unit2::Form2);
        Application.CreateForm(Unit1::Form1);
        QTimer::singleShot(0, [&] {
            testing::ClickOn(*Unit2::Form2->RadioButton[2]);
            testing::ClickOn(*Unit2::Form2->Button1);
            testing::ClickMenuItem(*Unit1::Form1->N1);
            QTimer::singleShot(20, [&] {
                stillRunning = !Application.Terminated() && Unit2::Form2->Visible()
                               && !Unit1::Form1->Visible();
                // Without this request nothing would end the loop and Run would not return.
                testing::RequestClose(*Unit2::Form2);
            });
        });
        Application.Run();
    });
    EXPECT_TRUE(stillRunning);
}

TEST_F(ApplicationTest, ErrorEscapingStartUpIsShownAndTheResultIsStillZero)
{
    // Each text is what the box must show: the error's own message with a full stop added, so
    // "bad" becomes "bad.", and an empty text for a thrown value such as 42 that carries no
    // message.
    const struct {
        const char* name;
        std::function<void()> startUp;
        std::string text;
    } rows[] = {
        {"error object", [] { throw Exception("Нет памяти"); }, "Нет памяти."},
        {"standard error", [] { throw std::runtime_error("bad"); }, "bad."},
        {"not an error object", [] { throw 42; }, ""},
        {"form that fails to build",
         [] {
             ProbeForm::fail = true;
             Application.CreateForm(ProbeForm::global);
         },
         "Форма не создана."},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh answerer for each row, so that seen holds this row's box alone.
        ModalAnswerer answerer;
        // The program's own frame; the platform the test program opened is taken as it is.
        EXPECT_EQ(RunProgram("velmarot", row.startUp), 0);
        EXPECT_EQ(answerer.seen, (std::vector{testing::SeenBox{"Велмарот (SourceMod)", row.text,
                                                                testing::BoxIcon::Stop, 1}}));
    }
}

}  // namespace
}  // namespace velmarot
