// Action records read and written line for line, their messages, mouse
// events and copies.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/ActionKinds.h"
#include "model/DocumentHost.h"
#include "platform/Messages.h"

namespace {

// Lines joined with CR LF, each ended by one.
std::string Lines(std::initializer_list<const char*> lines)
{
    // An empty argument still adds a line holding just CR LF, which the rows with an empty "$win$"
    // value need.
    std::string text;
    for (const char* line : lines)
        text += std::string(line) + "\r\n";
    return text;
}

// The defaults describe a tag that no kind claims: null action, ok 0, no message. Callers must
// test action before using it.
struct Read {
    std::unique_ptr<CAction> action;
    int ok = 0;
    std::string message;
    int linesRead = 0;
    std::string readerClass;  // the class the parse-failure report names
};

// Reads one record (its class tag first) as the document reader does.
Read ReadRecord(const std::string& text, int version = kZevFormatVersion)
{
    // The reader keeps its line count and the class being loaded in this state, so both can be
    // read here after Load, even when it failed.
    CReadingState state;
    // Has to be set before Load, whose fields depend on it: at 52 no "$vn$" is expected in a
    // dynamic text, at 96 no "$dk$" in the event block.
    state.m_LoadedVersion = version;
    CRecordReader reader(std::string_view(text), state);
    std::string tag;
    // Load starts with the line after the tag, so the tag must be taken off here first.
    reader.ReadLine(tag);
    Read read;
    read.action.reset(CreateActionForTag(tag));
    if (!read.action)
        return read;
    platform::ScopedMessageRecorder messages;
    read.ok = read.action->Load(reader);
    read.message = messages.shown.empty() ? std::string() : messages.shown.back().text;
    read.linesRead = state.m_ReaderLine;
    read.readerClass = state.m_ReaderClass;
    return read;
}

// Writes with a fresh state, so nothing carries over between two saves. The check on Save is an
// EXPECT because the fatal ASSERT forms need a function returning void.
std::string Saved(const CAction& action)
{
    std::ostringstream out;
    CWritingState state;
    CRecordWriter writer(out, state);
    EXPECT_EQ(action.Save(writer), 1);
    return out.str();
}

// Eight tag and value pairs in file order. The values alternate up to "$du$", so a reader that
// swapped two neighbours there would lead to other text when saved.
const char* const kEvents[] = {"$pr$", "1", "$rl$", "0", "$ro$", "1", "$rv$", "0",
                               "$ru$", "1", "$dv$", "0", "$du$", "1", "$dk$", "1"};

// Places the event block between head and tail. The head {"$bplmtt$"} with the tail {"$tt$",
// "_root.a"} gives 1 + 16 + 2 = 19 lines.
std::string WithEvents(std::initializer_list<const char*> head, std::initializer_list<const char*> tail = {})
{
    std::string text = Lines(head);
    for (const char* line : kEvents)
        text += std::string(line) + "\r\n";
    return text + Lines(tail);
}

// Loads each record, saves it and compares the text byte for byte, then does the same with a
// clone. A field that is dropped, reordered or reformatted, or that Clone misses, shows as a
// difference.
TEST(ActionRecords, EveryKindReadsAndWritesItsRecordUnchanged)
{
    // The script rows carry the awkward content: the "$as$" one has a blank line, an indented line
    // and a "$$cde$" line ahead of the closing "$cde$", and the "$cas$" one has no script line at
    // all. The dynamic text appears in both forms, "$tx$" with one line and "$txm$" closed by
    // "$txe$".
    const std::vector<std::string> records = {
        Lines({"$plm$"}),
        Lines({"$stm$"}),
        Lines({"$sts$"}),
        Lines({"$dyt$", "$tx$", "Hello", "$obj$", "score", "$vn$", "scorevar"}),
        Lines({"$dyt$", "$txm$", "Line1", "Line2", "$txe$", "$obj$", "t", "$vn$", "v"}),
        Lines({"$svr$", "$url$", "http://x/form", "$win$", "_self", "$su$", "1"}),
        Lines({"$lvr$", "$url$", "vars.txt"}),
        Lines({"$lom$", "$url$", "a.swf", "$lev$", "3"}),
        Lines({"$ulm$", "$lev$", "2"}),
        Lines({"$gur$", "$url$", "page.html", "$win$", "_blank"}),
        Lines({"$fsc$", "$url$", "FScommand:quit", "$win$", "true"}),
        Lines({"$js$", "$url$", "Javascript:alert('hi')", "$win$", ""}),
        Lines({"$dm$", "$url$", "clip.mov", "$la$", "0"}),
        Lines({"$go$", "$bf$", "1", "$st$", "0", "$bp$", "0", "$bn$", "0", "$kf$", "4"}),
        Lines({"$as$", "$bad$", "0", "$cdm$", "var a = 1;", "", "  trace(a);", "$$cde$", "$cde$"}),
        Lines({"$js5$", "$bad$", "1", "$cdm$", "alert(1);", "$cde$"}),
        Lines({"$lt5$", "$obj$", "note", "$url$", "info.txt"}),
        Lines({"$jq5$", "$cdm$", "$(function(){});", "$cde$"}),
        WithEvents({"$me$"}),
        WithEvents({"$bplm$"}),
        WithEvents({"$bplmtt$"}, {"$tt$", "_root.a"}),
        WithEvents({"$bstm$"}),
        WithEvents({"$bstmtt$"}, {"$tt$", "_root.b"}),
        WithEvents({"$bsts$"}),
        WithEvents({"$bststt$"}, {"$tt$", "_level0.c"}),
        WithEvents({"$bdyt$", "$tx$", "Hi", "$obj$", "o", "$vn$", "ovar"}),
        WithEvents({"$bsvr$", "$url$", "u", "$win$", "", "$su$", "0"}),
        WithEvents({"$blvr$", "$url$", "data.txt"}),
        WithEvents({"$blom$", "$url$", "m.swf", "$lev$", "1"}),
        WithEvents({"$bulm$", "$lev$", "1"}),
        WithEvents({"$bgur$", "$url$", "http://example.com/?a=1&b=2", "$win$", "_top"}),
        WithEvents({"$bfsc$", "$url$", "FScommand:quit", "$win$", "true"}),
        WithEvents({"$bjs$", "$url$", "Javascript:go()", "$win$", ""}),
        WithEvents({"$bpr$", "$url$", "Print:/", "$win$", ""}),
        WithEvents({"$bpb$", "$url$", "PrintAsBitmap:/", "$win$", ""}),
        WithEvents({"$bem$", "$url$", "a@b.c", "$win$", "Hello there"}),
        WithEvents({"$bgo$", "$bf$", "0", "$st$", "1", "$bp$", "1", "$bn$", "0", "$kf$", "0"}),
        Lines({"$bas$", "$bad$", "0", "$cdm$", "on (release) {", "  play();", "}", "$cde$"}),
        Lines({"$cas$", "$bad$", "0", "$cdm$", "$cde$"}),
        Lines({"$sas$", "$bad$", "1", "$cdm$", "onClipEvent (load) {", "}", "$cde$"}),
        Lines({"$ctg$"}),
        Lines({"$bjs5$", "$bad$", "0", "$cdm$", "go();", "$cde$"}),
        Lines({"$blt5$", "$obj$", "area", "$url$", "t.txt"}),
        Lines({"$jgp$", "$p$", "2"}),
    };
    for (const std::string& record : records) {
        SCOPED_TRACE(record);
        Read read = ReadRecord(record);
        ASSERT_TRUE(read.action) << "no kind for the tag";
        ASSERT_EQ(read.ok, 1) << read.message;
        EXPECT_EQ(Saved(*read.action), record);
        // A copy writes the same record.
        std::unique_ptr<CAction> copy(read.action->Clone());
        ASSERT_TRUE(copy);
        EXPECT_STREQ(copy->GetRuntimeClass(), read.action->GetRuntimeClass());
        EXPECT_EQ(Saved(*copy), record);
    }
}

// Checks that reading keeps the old class while writing uses the newer tag: a "$plr$" record is
// loaded as CPlayOnRelease and saved under "$bplm$" with an event block.
TEST(ActionRecords, OldRecordsComeBackAsTheKindsThatWriteThemToday)
{
    const struct {
        std::string record;
        const char* className;
        std::string saved;
    } cases[] = {
        // Records that had no event block: the release event alone.
        {Lines({"$plr$"}), "CPlayOnRelease", WithEvents({"$bplm$"})},
        {Lines({"$str$"}), "CStopOnRelease", WithEvents({"$bstm$"})},
        {Lines({"$gor$", "$url$", "u.html", "$win$", "w"}), "CGoToUrlOnRelease",
         WithEvents({"$bgur$", "$url$", "u.html", "$win$", "w"})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Read read = ReadRecord(c.record);
        ASSERT_EQ(read.ok, 1) << read.message;
        EXPECT_STREQ(read.action->GetRuntimeClass(), c.className);
        // Read with only the release event on.
        std::string saved = c.saved;
        const std::string events = Lines({"$pr$", "0", "$rl$", "1", "$ro$", "0", "$rv$", "0", "$ru$", "0", "$dv$",
                                          "0", "$du$", "0", "$dk$", "0"});
        // Cuts from the first "$pr$" to the end, which works because the heads contain no "$pr$"
        // and no row has a tail after the events. For the first row "$bplm$" stays and the 16
        // lines after it are replaced.
        saved.replace(saved.find("$pr$"), std::string::npos, events);
        EXPECT_EQ(Saved(*read.action), saved);
    }
}

// Feeds records that lack a field together with the version number of a file that had none, and
// checks the value filled in and the point where reading stops.
TEST(ActionRecords, VersionGatesFillWhatOlderFilesLeaveOut)
{
    // Before version 53 a dynamic text has no variable name.
    Read text = ReadRecord(Lines({"$dyt$", "$tx$", "Hi", "$obj$", "score", "$plm$"}), 52);
    ASSERT_EQ(text.ok, 1) << text.message;
    std::string name;
    text.action->GetVariableName(name);
    EXPECT_EQ(name, "scorevar");
    EXPECT_EQ(text.linesRead, 5);  // the next record's tag is left alone
    // Before version 25 send variables has no window: "_blank".
    Read send = ReadRecord(Lines({"$svr$", "$url$", "u", "$su$", "0"}), 24);
    ASSERT_EQ(send.ok, 1) << send.message;
    send.action->GetWindow(name);
    EXPECT_EQ(name, "_blank");
    // A newly made action has "_self", so the "_blank" above comes from the read and not from the
    // constructor.
    EXPECT_EQ(CSendVariables().m_strWindow, "_self");
    // Version 96 has no double click in the event block.
    Read old = ReadRecord(Lines({"$bplm$", "$pr$", "1", "$rl$", "0", "$ro$", "0", "$rv$", "0", "$ru$", "0", "$dv$",
                                 "0", "$du$", "1"}),
                          96);
    ASSERT_EQ(old.ok, 1) << old.message;
    // Press and drag out, as in the table of ConditionWordsAndNames. The word has no part for a
    // double click, which is why the next line looks at the flag itself.
    EXPECT_EQ(old.action->GetButtonConditions(), 0x0114);
    EXPECT_EQ(old.action->m_bDoubleClick, 0);
    // The same lines under version 97 fail: where "$dk$" must now stand, the next record's "$plm$"
    // is found.
    Read missing = ReadRecord(Lines({"$bplm$", "$pr$", "1", "$rl$", "0", "$ro$", "0", "$rv$", "0", "$ru$", "0",
                                     "$dv$", "0", "$du$", "1", "$plm$"}),
                              97);
    EXPECT_EQ(missing.ok, 0);
    EXPECT_EQ(missing.message, "expected $dk$ in CAction");
}

// Each record goes wrong at one line; the read must return 0, show the given message and leave the
// reader naming the class that was loading.
TEST(ActionRecords, AWrongLineStopsTheReadWithItsMessage)
{
    // The two names can differ. The message may carry another class than the record's own, as in
    // the "$bststt$" row, while the failure report says CAction::LoadEvents during the event block
    // and the kind's class once past it. The "$svr$" row without "$win$" has the same shape that
    // version 24 accepts above.
    const struct {
        std::string record;
        const char* message;
        const char* loading;  // the class the parse-failure report names
    } cases[] = {
        {Lines({"$bplm$", "$pr$", "2"}), "bad value for $pr$ in CAction", "CAction::LoadEvents"},
        {Lines({"$bplm$", "$pr$", "0", "$ro$", "0"}), "expected $rl$ in CAction", "CAction::LoadEvents"},
        {WithEvents({"$bststt$"}, {"$url$", "x"}), "expected $tt$ in CBtnPlayMovieTellTarget", "CBtnStopSoundsTellTarget"},
        {Lines({"$go$", "$bf$", "1", "$st$", "1", "$bp$", "2"}), "bad value for $bp$ in CGoToFrame", "CGoToFrame"},
        {Lines({"$bgo$", "$bf$", "1", "$st$", "1", "$bp$", "0", "$bn$", "0", "$lev$", "0"}),
         "expected $kf$ in CGoToFrame", "CGoToFrame"},
        {Lines({"$dm$", "$url$", "m.mov", "$la$", "2"}), "bad value for $la$ in CDefineMovie", "CDefineMovie"},
        {Lines({"$dyt$", "$obj$", "x"}), "expected $tx$ or $txm$ in CBtnSetDynamicText", "CSetDynamicText"},
        {Lines({"$bdyt$", "$tx$", "a", "$vn$", "x"}), "expected $obj$ in CBtnSetDynamicText", "CBtnSetDynamicText"},
        {Lines({"$svr$", "$url$", "u", "$su$", "0"}), "expected $win$ in CSendVariables", "CSendVariables"},
        {Lines({"$gur$", "$win$", "w"}), "expected $url$ in CGetURL", "CGetUrl"},
        {Lines({"$bgur$", "$url$", "u", "$lev$", "w"}), "expected $win$ in CBtnGetURL", "CBtnGetURL"},
        {Lines({"$as$", "$cdm$"}), "expected $bad$ in CActionScripting", "CActionScripting"},
        {Lines({"$gor$", "$win$", "w"}), "expected $url$ in CGoToUrlOnRelease", "CGoToUrlOnRelease"},
        {Lines({"$jgp$", "$kf$", "1"}), "expected $p$ in CJQueryGoToPage", "CJQueryGoToPage"},
        // A button kind's report names it, though its tag messages name the frame kind.
        {WithEvents({"$bsvr$", "$url$", "u", "$su$", "0"}), "expected $win$ in CSendVariables", "CBtnSendVariables"},
        {Lines({"$blvr$", "$win$", "u"}), "expected $url$ in CLoadVariables", "CBtnLoadVariables"},
        {Lines({"$blom$", "$url$", "m.swf", "$pr$", "0"}), "expected $lev$ in CLoadMovie", "CBtnLoadMovie"},
        {Lines({"$bulm$", "$url$", "1"}), "expected $lev$ in CUnloadMovie", "CBtnUnloadMovie"},
        {Lines({"$bdyt$", "$tx$", "a", "$obj$", "o", "$pr$", "0"}), "expected $vn$ in CSetDynamicText", "CBtnSetDynamicText"},
        {Lines({"$bstmtt$", "$pr$", "0", "$ro$", "0"}), "expected $rl$ in CAction", "CAction::LoadEvents"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record);
        Read read = ReadRecord(c.record);
        ASSERT_TRUE(read.action);
        EXPECT_EQ(read.ok, 0);
        EXPECT_EQ(read.message, c.message);
        EXPECT_EQ(read.readerClass, c.loading);
    }
    // The frame kind's report names it "CGetUrl", unlike its tag messages.
    EXPECT_EQ(ReadRecord(Lines({"$gur$", "$win$", "w"})).readerClass, "CGetUrl");
    EXPECT_EQ(ReadRecord(Lines({"$fsc$", "$url$", "u", "$lev$", "w"})).readerClass, "CGetUrl");
    EXPECT_EQ(ReadRecord(Lines({"$bgur$", "$url$", "u", "$lev$", "w"})).readerClass, "CBtnGetURL");
    // An event value that is no number counts as 0; one outside 0 and 1
    // stops the read with the tag. A script cut short by the end of the
    // file keeps the lines read.
    const auto events = [](const char* press) {
        // Press goes in as given, while release is fixed at 1, so that value shows whether reading
        // went on after an odd press value.
        return Lines({"$bplm$", "$pr$", press, "$rl$", "1", "$ro$", "0", "$rv$", "0", "$ru$", "0", "$dv$", "0",
                      "$du$", "0", "$dk$", "0"});
    };
    Read letters = ReadRecord(events("abc"));
    EXPECT_EQ(letters.ok, 1) << letters.message;
    ASSERT_TRUE(letters.action);
    EXPECT_EQ(letters.action->m_bPress, 0);
    EXPECT_EQ(letters.action->m_bRelease, 1);
    Read two = ReadRecord(events("2"));
    EXPECT_EQ(two.ok, 0);
    EXPECT_EQ(two.message, "bad value for $pr$ in CAction");
    Read cut = ReadRecord(Lines({"$as$", "$bad$", "0", "$cdm$", "a();", "b();"}));
    ASSERT_EQ(cut.ok, 1);
    std::string text;
    cut.action->GetText(text);
    EXPECT_EQ(text, "a();\r\nb();");
}

// Ties the flags to the condition word and to the names shown in lists, then checks how the
// release event is worded under different hosts and what a clone keeps.
TEST(ActionEvents, ConditionWordsAndNames)
{
    // Release alone is 0x0008 and drag over alone 0x00A0, so one event may set more than one bit.
    // The word for the first seven events together is 0x01FF; a double click by itself leaves it
    // at 0x0000 and appears in the names alone.
    const struct {
        int press, release, releaseOutside, rollOver, rollOut, dragOver, dragOut, doubleClick;
        int word;
        const char* names;
    } cases[] = {
        {0, 1, 0, 0, 0, 0, 0, 0, 0x0008, "release"},
        {1, 0, 0, 0, 0, 0, 1, 0, 0x0114, "press, drag out"},
        {0, 0, 0, 0, 0, 1, 0, 0, 0x00A0, "drag over"},
        {1, 1, 1, 1, 1, 1, 1, 0, 0x01FF, "press, release, release outside, roll over, roll out, drag over, drag out"},
        {0, 0, 0, 0, 0, 0, 0, 1, 0x0000, "double-click"},
    };
    for (const auto& c : cases) {
        CBtnPlayMovie action;
        // Assigns the eight flags in full, so the release that a new action starts with cannot
        // leak into the word.
        action.m_bPress = c.press, action.m_bRelease = c.release, action.m_bReleaseOutside = c.releaseOutside;
        action.m_bRollOver = c.rollOver, action.m_bRollOut = c.rollOut, action.m_bDragOver = c.dragOver;
        action.m_bDragOut = c.dragOut, action.m_bDoubleClick = c.doubleClick;
        EXPECT_EQ(action.GetButtonConditions(), c.word) << c.names;
        EXPECT_EQ(action.GetEventsText(), c.names);
    }
    CBtnStopSoundsTellTarget target;
    target.m_bPress = 1;
    target.m_bRollOut = 1;
    // Release was not set on this action, yet it is listed: a new button action has it on. The
    // argument true words it as click instead of release.
    EXPECT_EQ(target.GetEventsText(true), "press, click, roll out");
    target.SetTarget("_root.clip1");
    std::string text;
    target.GetListText(text);
    EXPECT_EQ(text, "Stop sounds in _root.clip1 (on press, release, roll out)");
    {
        // An ActionScript 3 document's lists name the release a click.
        CScopedDocumentHost as3;
        // The block ends this host before the next one is made, so each wording is tested under a
        // host of its own.
        as3.SwitchToActionScript3();
        target.GetListText(text);
        EXPECT_EQ(text, "Stop sounds in _root.clip1 (on press, click, roll out)");
        CBtnMouseEvent mouse;
        mouse.GetListText(text);
        EXPECT_EQ(text, "On click");
    }
    {
        // So do the HTML5 styles'.
        struct Html5Host : CScopedDocumentHost {
            // Nothing switches this host to ActionScript 3, so the override by itself must bring
            // the word click.
            bool IsHtml5Style() const override { return true; }
        } html5;
        target.GetListText(text);
        EXPECT_EQ(text, "Stop sounds in _root.clip1 (on press, click, roll out)");
    }
    // A copy keeps the flags and the target path, and takes its kind's name.
    std::unique_ptr<CAction> copy(target.Clone());
    copy->GetTarget(text);
    EXPECT_EQ(text, "_root.clip1");
    EXPECT_EQ(copy->GetButtonConditions(), target.GetButtonConditions());
    EXPECT_EQ(copy->m_strName, "Stop Sounds");
}

// The class each tag makes and the kind number it carries (a subclass
// keeps its base's number unless it is a kind of its own).
TEST(ActionRecords, EachTagMakesItsClassWithItsKindNumber)
{
    // A button kind need not share the number of its frame kind: "$fsc$" is 13 but "$bfsc$" is 8,
    // and "$js$" is 14 but "$bjs$" is 8, while "$bjs5$" stays at 14. Code that branches on GetKind
    // cannot tell CBtnGetURL, CBtnFSCommand and CBtnJavascript apart; GetRuntimeClass can.
    const struct {
        const char* tag;
        const char* className;
        int kind;
    } cases[] = {
        {"$plm$", "CPlayMovie", 3},
        {"$stm$", "CStopMovie", 4},
        {"$sts$", "CStopSounds", 7},
        {"$dyt$", "CSetDynamicText", 18},
        {"$svr$", "CSendVariables", 19},
        {"$lvr$", "CLoadVariables", 20},
        {"$lom$", "CLoadMovie", 5},
        {"$ulm$", "CUnloadMovie", 6},
        {"$gur$", "CGetURL", 8},
        {"$fsc$", "CFSCommand", 13},
        {"$js$", "CJavascript", 14},
        {"$dm$", "CDefineMovie", 17},
        {"$go$", "CGoToFrame", 10},
        {"$as$", "CActionScripting", 15},
        {"$js5$", "CJavascriptHtml5", 14},
        {"$lt5$", "CLoadTextAreaHtml5", 20},
        {"$jq5$", "CJavascriptJQuery", 14},
        {"$me$", "CBtnMouseEvent", 9},
        {"$bplm$", "CBtnPlayMovie", 3},
        {"$bplmtt$", "CBtnPlayMovieTellTarget", 3},
        {"$bstm$", "CBtnStopMovie", 4},
        {"$bstmtt$", "CBtnStopMovieTellTarget", 4},
        {"$bsts$", "CBtnStopSounds", 7},
        {"$bststt$", "CBtnStopSoundsTellTarget", 7},
        {"$bdyt$", "CBtnSetDynamicText", 18},
        {"$bsvr$", "CBtnSendVariables", 19},
        {"$blvr$", "CBtnLoadVariables", 20},
        {"$blom$", "CBtnLoadMovie", 5},
        {"$bulm$", "CBtnUnloadMovie", 6},
        {"$bgur$", "CBtnGetURL", 8},
        {"$bfsc$", "CBtnFSCommand", 8},  // kept a button FS command, not made a link
        {"$bjs$", "CBtnJavascript", 8},
        {"$bpr$", "CBtnPrint", 16},
        {"$bpb$", "CBtnPrintAsBmp", 16},
        {"$bem$", "CBtnEmail", 21},
        {"$bgo$", "CBtnGoToFrame", 10},
        {"$bas$", "CBtnActionScripting", 15},
        {"$cas$", "CComponentActionScripting", 15},
        {"$sas$", "CSpriteActionScripting", 15},
        {"$bjs5$", "CBtnJavascriptHtml5", 14},
        {"$blt5$", "CBtnLoadTextAreaHtml5", 20},
        {"$jgp$", "CJQueryGoToPage", 22},
        {"$plr$", "CPlayOnRelease", 3},
        {"$str$", "CStopOnRelease", 4},
        {"$gor$", "CGoToUrlOnRelease", 8},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CAction> action(CreateActionForTag(c.tag));
        ASSERT_TRUE(action) << c.tag;
        EXPECT_STREQ(action->GetRuntimeClass(), c.className) << c.tag;
        EXPECT_EQ(action->GetKind(), c.kind) << c.tag;
    }
}

TEST(ActionQueries, NamesInScriptsAreWholeWords)
{
    // Letter case is ignored, but the tail "ay" of "play" is no match.
    CPlayMovie play;
    EXPECT_TRUE(play.IsInScript("PLAY"));
    EXPECT_TRUE(play.IsInScript("play"));
    EXPECT_FALSE(play.IsInScript("ay"));
    CBtnGetURL url;
    // One action answers to both names, while "URL", the end of each, is rejected as a part of a
    // word.
    EXPECT_TRUE(url.IsInScript("navigateToURL"));
    EXPECT_TRUE(url.IsInScript("getURL"));
    EXPECT_FALSE(url.IsInScript("URL"));
    // "Counter" finds counter despite the capital, while "count", just its beginning, does not.
    // The "#InitClip" mark is recognised inside a comment and in mixed case.
    CActionScripting script("var total = counter + 1;\r\n// #InitClip in a comment");
    EXPECT_TRUE(script.IsInScript("Counter"));
    EXPECT_FALSE(script.IsInScript("count"));
    EXPECT_TRUE(script.IsInitClipScript());
    script.SetBad(true);
    EXPECT_EQ(script.CheckScript(), -2);
}

TEST(ActionQueries, PagesFollowInsertedAndRemovedScenes)
{
    // Removing scene 2 moves page 3 to 2 and page 2 itself to 1, while page 0 stays at 0 instead
    // of going below. Inserting at 0 with a count of 5 moves page 1 to 2, but page 4 stays at 4,
    // the last index of five. The removal rows leave count unused.
    const struct {
        bool insert;
        int index, count, before, after;
    } cases[] = {{false, 2, 0, 3, 2}, {false, 2, 0, 2, 1}, {false, 0, 0, 0, 0},
                 {true, 0, 5, 1, 2},  {true, 0, 5, 4, 4}};
    for (const auto& c : cases) {
        CJQueryGoToPage page;
        page.m_nPage = c.before;
        if (c.insert)
            page.OnPageInserted(c.index, c.count);
        else
            page.OnPageRemoved(c.index);
        EXPECT_EQ(page.GetPageIndex(), c.after) << c.insert << " " << c.index << " " << c.before;
    }
    // Without scenes the page action says so and links nowhere.
    CScopedDocumentHost host;
    CJQueryGoToPage page;
    std::string text;
    page.GetListText(text);
    EXPECT_EQ(text, "problem - no pages");
    page.GetLinkUrl(text);
    // text still holds the message from above, so the getter has to clear it.
    EXPECT_EQ(text, "");
}

}  // namespace
