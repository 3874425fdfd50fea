/*
 * Checks which button DefaultAnswer picks from a box's flags, and that boxes raised while a
 * recorder is in scope are written down and answered from its script.
 */
#include "platform/Messages.h"

#include <gtest/gtest.h>

using namespace platform;

TEST(Messages, DefaultAnswerFollowsButtonsAndDefaultFlag)
{
    struct Case { unsigned flags; int answer; };
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_YESNO, IDYES},
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_OKCANCEL | MB_ICONQUESTION, IDOK},
        {MB_RETRYCANCEL | MB_DEFBUTTON2, IDCANCEL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DefaultAnswer(c.flags), c.answer) << c.flags;
}

TEST(Messages, RecorderKeepsRequestsAndAnswersFromScript)
{
    ScopedMessageRecorder recorder;
    // One scripted answer serves one box: the first takes IDNO, the second finds none left and
    // gets IDOK.
    recorder.Answer(IDNO);
    EXPECT_EQ(AfxMessageBox("Go on?", MB_YESNO), IDNO);
    EXPECT_EQ(MessageBox("Done", "Title"), IDOK);
    ASSERT_EQ(recorder.shown.size(), 2u);
    EXPECT_EQ(recorder.shown[0].caption, "Pellwick");
    EXPECT_EQ(recorder.shown[0].flags, MB_YESNO);
    EXPECT_EQ(recorder.LastText(), "Done");
}
