/*
 * Turns the class tag of a document record into a new action object of the matching class.
 * CreateActionForTag scans a constant table that pairs each tag with a maker function, and the
 * maker of the matching row runs that class's default constructor. The object therefore comes back
 * with its default fields, and reading the record into it is a separate call to its Load. A kind
 * without a row in the table cannot be created from a record here.
 */
#include <string_view>

#include "model/action/ActionKinds.h"

namespace {

// Gives every class a maker of one function type, so that one table can hold them all. T needs a
// default constructor, and the return converts to CAction* even for kinds with a second base, such
// as CLoadMovie.
template <class T>
CAction* Make()
{
    return new T;
}

struct TagKind {
    std::string_view tag;
    CAction* (*make)();
};

// The class tag of every record; the old on-release records come back as
// the kinds that write them today. A button FS command stays one, so that a
// document saved again is the same.
constexpr TagKind kTags[] = {
    {"$plm$", Make<CPlayMovie>},
    {"$stm$", Make<CStopMovie>},
    {"$sts$", Make<CStopSounds>},
    {"$dyt$", Make<CSetDynamicText>},
    {"$svr$", Make<CSendVariables>},
    {"$lvr$", Make<CLoadVariables>},
    {"$lom$", Make<CLoadMovie>},
    {"$ulm$", Make<CUnloadMovie>},
    {"$gur$", Make<CGetURL>},
    {"$fsc$", Make<CFSCommand>},
    {"$js$", Make<CJavascript>},
    {"$dm$", Make<CDefineMovie>},
    {"$go$", Make<CGoToFrame>},
    {"$as$", Make<CActionScripting>},
    {"$js5$", Make<CJavascriptHtml5>},
    {"$lt5$", Make<CLoadTextAreaHtml5>},
    {"$jq5$", Make<CJavascriptJQuery>},
    {"$me$", Make<CBtnMouseEvent>},
    {"$bplm$", Make<CBtnPlayMovie>},
    {"$bplmtt$", Make<CBtnPlayMovieTellTarget>},
    {"$bstm$", Make<CBtnStopMovie>},
    {"$bstmtt$", Make<CBtnStopMovieTellTarget>},
    {"$bsts$", Make<CBtnStopSounds>},
    {"$bststt$", Make<CBtnStopSoundsTellTarget>},
    {"$bdyt$", Make<CBtnSetDynamicText>},
    {"$bsvr$", Make<CBtnSendVariables>},
    {"$blvr$", Make<CBtnLoadVariables>},
    {"$blom$", Make<CBtnLoadMovie>},
    {"$bulm$", Make<CBtnUnloadMovie>},
    {"$bgur$", Make<CBtnGetURL>},
    {"$bfsc$", Make<CBtnFSCommand>},
    {"$bjs$", Make<CBtnJavascript>},
    {"$bpr$", Make<CBtnPrint>},
    {"$bpb$", Make<CBtnPrintAsBmp>},
    {"$bem$", Make<CBtnEmail>},
    {"$bgo$", Make<CBtnGoToFrame>},
    {"$bas$", Make<CBtnActionScripting>},
    {"$cas$", Make<CComponentActionScripting>},
    {"$sas$", Make<CSpriteActionScripting>},
    {"$ctg$", Make<CClickTagAction>},
    {"$bjs5$", Make<CBtnJavascriptHtml5>},
    {"$blt5$", Make<CBtnLoadTextAreaHtml5>},
    {"$jgp$", Make<CJQueryGoToPage>},
    {"$plr$", Make<CPlayOnRelease>},
    {"$str$", Make<CStopOnRelease>},
    {"$gor$", Make<CGoToUrlOnRelease>},
};

}  // namespace

CAction* CreateActionForTag(std::string_view tag)
{
    // The whole tag must match, both dollar signs included, so "$js$" does not also pick up
    // "$js5$".
    for (const TagKind& kind : kTags)
        if (kind.tag == tag)
            return kind.make();
    // An unknown tag is an ordinary result, so callers test for null before loading.
    return nullptr;
}
