#include "model/effect/HeldEffect.h"

#include <cstdlib>
#include <string_view>
#include <unordered_map>

#include "format/zev/RecordWriter.h"

namespace {

using F = HeldFieldLayout;
constexpr HeldField kFlag = HeldField::Flag;

// ---- Spin, rotate and the simple transitions ----
constexpr F kSpin[] = {{"$di$"}, {"$de$"}};
constexpr F kRotate[] = {{"$di$"}, {"$de$"}, {"$af$", kFlag}, {"$bif$", kFlag}, {"$bff$", kFlag}, {"$baf$", kFlag},
    {"$if$"}, {"$ff$"}};
constexpr F kTransition[] = {{"$nk$"}, {"$af$", kFlag}};
constexpr F kZoom[] = {{"$nk$"}, {"$af$", kFlag}, {"$zf$", HeldField::Value, "0", 0, "CZoom"}};

// ---- SWF 8 filters ----
constexpr F kDropShadow[] = {{"$al$"}, {"$an$"}, {"$bx$"}, {"$by$"}, {"$di$"}, {"$st$"}, {"$ho$"}, {"$in$"},
    {"$kn$"}, {"$qu$"}, {"$co$"}, {"$als$"}, {"$ans$"}, {"$bxs$"}, {"$bys$"}, {"$dis$"}};
constexpr F kBlur[] = {{"$bx$"}, {"$by$"}, {"$qu$"}, {"$bxs$"}, {"$bys$"}};
constexpr F kGlow[] = {{"$al$"}, {"$bx$"}, {"$by$"}, {"$st$"}, {"$in$"}, {"$kn$"}, {"$qu$"}, {"$co$"}, {"$als$"},
    {"$bxs$"}, {"$bys$"}};
constexpr F kBevel[] = {{"$al1$"}, {"$al2$"}, {"$an$"}, {"$bx$"}, {"$by$"}, {"$di$"}, {"$st$"}, {"$in$"}, {"$kn$"},
    {"$qu$"}, {"$co1$"}, {"$co2$"}, {"$al1s$"}, {"$al2s$"}, {"$ans$"}, {"$bxs$"}, {"$bys$"}, {"$dis$"}};
constexpr F kGradientFilter[] = {{"$an$"}, {"$bx$"}, {"$by$"}, {"$di$"}, {"$st$"}, {"$in$"}, {"$kn$"}, {"$qu$"},
    {"$ans$"}, {"$bxs$"}, {"$bys$"}, {"$dis$"}};
constexpr F kAdjustColor[] = {{"$hu$"}, {"$sa$"}, {"$br$"}, {"$co$"}, {"$hus$"}, {"$sas$"}, {"$brs$"}, {"$cos$"}};
constexpr F kConvolution[] = {{"$tm$"}, {"$st$"}, {"$bi$"}, {"$m0$"}, {"$m1$"}, {"$m2$"}, {"$m3$"}, {"$m4$"},
    {"$m5$"}, {"$m6$"}, {"$m7$"}, {"$m8$"}, {"$sst$"}, {"$sbi$"}};

// ---- Shader filters ----
constexpr F kStrength[] = {{"$am$"}};
constexpr F kHalftone[] = {{"$ds$"}};
constexpr F kPosterize[] = {{"$rl$"}, {"$gl$"}, {"$bl$"}};
constexpr F kReflection[] = {{"$sl$"}, {"$rl$"}, {"$ra$"}};
constexpr F kScanLines[] = {{"$di$"}, {"$am$"}};
constexpr F kSketch[] = {{"$to$"}, {"$sh$"}, {"$st$"}, {"$da$"}};
constexpr F kTritone[] = {{"$hi$"}, {"$mt$"}, {"$sh$"}, {"$mi$"}, {"$bl$"}};
constexpr F kKey[] = {{"$kc$"}, {"$ct$"}, {"$lt$"}, {"$tr$"}, {"$pb$", kFlag}, {"$im$", kFlag}};

// ---- CSS animations and the textillate sets ----
constexpr F kCssSet[] = {{"$id$"}, {"$n$"}, {"$lib$"}, {"$num$", HeldField::Pairs}};

// ---- Gradient bands ----
constexpr F kBand[] = {{"$col$"}, {"$pos$"}, {"$tra$"}};

// ---- Preloaders ----
constexpr F kTextPreloader[] = {{"$pm$"}, {"$pf$"}, {"$pc$"}, {"$ps$"}, {"$pw$"}, {"$pi$"}, {"$ph$"}, {"$pb$"},
    {"$pp$"}, {"$bw$"}, {"$bh$"}, {"$bx$"}, {"$by$"}, {"$bt$"}, {"$bc$"}};
constexpr F kGradientBarPreloader[] = {{"$dx$"}, {"$dy$"}, {"$pt$"}, {"$lt$"}, {"$ts$"}, {"$tc$"}, {"$tb$"},
    {"$ta$"}, {"$di$"}, {"$ip$"}, {"$ilc$"}, {"$ila$"}, {"$ift$"}, {"$ir$"}, {"$ow$"}, {"$oh$"}, {"$olc$"},
    {"$ola$"}, {"$oft$"}, {"$or$"}, {"$ds$", HeldField::Value, "0", 74}};
constexpr F kFilePreloader[] = {{"$pb$"}, {"$pp$"}, {"$bw$"}, {"$bh$"}, {"$bx$"}, {"$by$"}, {"$bt$"}, {"$bc$"},
    {"$pf$"}};
constexpr F kGlowBarPreloader[] = {{"$dx$"}, {"$dy$"}, {"$c1$"}, {"$c2$"}, {"$c3$"}, {"$sh$"}};
constexpr F kMovingLinesPreloader[] = {{"$dx$"}, {"$dy$"}, {"$c1$"}};
constexpr F kUserPreloader[] = {{"$cl$"}};

// ---- Actions ----
// The mouse events of a button action, after its own fields.
#define PELLWICK_EVENTS(since, release)                                                                    \
    {"$pr$", kFlag, "0", since, "CAction"}, {"$rl$", kFlag, release, since, "CAction"},                    \
        {"$ro$", kFlag, "0", since, "CAction"}, {"$rv$", kFlag, "0", since, "CAction"},                    \
        {"$ru$", kFlag, "0", since, "CAction"}, {"$dv$", kFlag, "0", since, "CAction"},                    \
        {"$du$", kFlag, "0", since, "CAction"}, {"$dk$", kFlag, "0", (since) > 97 ? (since) : 97, "CAction"}
#define EVENTS PELLWICK_EVENTS(0, "1")
// Old records without events: read as release only.
constexpr int kNever = 1 << 30;
#define RELEASE_ONLY PELLWICK_EVENTS(kNever, "1")

constexpr F kEventsOnly[] = {EVENTS};
constexpr F kTellTarget[] = {EVENTS, {"$tt$", HeldField::Value, "", 0, "CBtnPlayMovieTellTarget"}};
constexpr F kGoTo[] = {{"$bf$", kFlag}, {"$st$", kFlag}, {"$bp$", kFlag}, {"$bn$", kFlag}, {"$kf$"}};
constexpr F kButtonGoTo[] = {{"$bf$", kFlag, "0", 0, "CGoToFrame"}, {"$st$", kFlag, "0", 0, "CGoToFrame"},
    {"$bp$", kFlag, "0", 0, "CGoToFrame"}, {"$bn$", kFlag, "0", 0, "CGoToFrame"}, {"$kf$", HeldField::Value, "0", 0,
    "CGoToFrame"}, EVENTS};
constexpr F kScript[] = {{"$bad$"}, {"$cdm$", HeldField::Block, "", 0, nullptr, nullptr, "$cde$"}};
constexpr F kCustomScript[] = {{"$cdm$", HeldField::Block, "", 0, nullptr, nullptr, "$cde$"}};
constexpr F kDynamicText[] = {{"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"}, {"$obj$"},
    {"$vn$", HeldField::Value, "", 0, "CSetDynamicText"}};
constexpr F kButtonDynamicText[] = {{"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"}, {"$obj$"},
    {"$vn$", HeldField::Value, "", 0, "CSetDynamicText"}, EVENTS};
constexpr F kSendVariables[] = {{"$url$"}, {"$win$"}, {"$su$"}};
constexpr F kButtonSendVariables[] = {{"$url$"}, {"$win$"}, {"$su$"}, EVENTS};
constexpr F kUrl[] = {{"$url$"}};
constexpr F kButtonUrl[] = {{"$url$"}, EVENTS};
constexpr F kLoadMovie[] = {{"$url$"}, {"$lev$"}};
constexpr F kButtonLoadMovie[] = {{"$url$"}, {"$lev$"}, EVENTS};
constexpr F kLevel[] = {{"$lev$"}};
constexpr F kButtonLevel[] = {{"$lev$"}, EVENTS};
constexpr F kGetUrl[] = {{"$url$"}, {"$win$"}};
constexpr F kButtonGetUrl[] = {{"$url$"}, {"$win$"}, EVENTS};
constexpr F kDefineMovie[] = {{"$url$"}, {"$la$", kFlag}};
constexpr F kTextArea[] = {{"$obj$"}, {"$url$"}};
constexpr F kPage[] = {{"$p$"}};
constexpr F kPlayOnRelease[] = {RELEASE_ONLY};
constexpr F kGoToUrlOnRelease[] = {{"$url$"}, {"$win$"}, RELEASE_ONLY};

using R = HeldRole;
using P = HeldParts;

const HeldKind kKinds[] = {
    {{"$se$", "CSpinRotateEffect", kSpin}, R::SpinRotate},
    {{"$re$", "CRotateEffect", kRotate}, R::SpinRotate},
    {{"$fai$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$fao$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$exp$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$shr$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$zi$", "CSimpleTransition", kZoom}, R::Transition},
    {{"$zo$", "CSimpleTransition", kZoom}, R::Transition},

    {{"$dsf$", "CDropShadowFilter", kDropShadow}, R::FilterV8},
    {{"$blr$", "CBlurFilter", kBlur}, R::FilterV8},
    {{"$glf$", "CGlowFilter", kGlow}, R::FilterV8},
    {{"$bef$", "CBevelFilter", kBevel}, R::FilterV8},
    {{"$ggf$", "CGradientGlowFilter", kGradientFilter}, R::FilterV8, P::FilterBands},
    {{"$acf$", "CAdjustColorFilter", kAdjustColor}, R::FilterV8},
    {{"$gbf$", "CGradientBevelFilter", kGradientFilter}, R::FilterV8, P::FilterBands},
    {{"$cnv$", "CConvolutionFilter", kConvolution}, R::FilterV8},

    {{"$def$", "CDesaturationFilter", kStrength}, R::FilterV10},
    {{"$htf$", "CHalftoneFilter", kHalftone}, R::FilterV10},
    {{"$pzf$", "CPosterizeFilter", kPosterize}, R::FilterV10},
    {{"$rff$", "CReflectionFilter", kReflection}, R::FilterV10},
    {{"$slf$", "CScanLinesFilter", kScanLines}, R::FilterV10},
    {{"$shf$", "CSharpenFilter", kStrength}, R::FilterV10},
    {{"$skf$", "CSketchFilter", kSketch}, R::FilterV10},
    {{"$trf$", "CTritoneFilter", kTritone}, R::FilterV10},
    {{"$vgf$", "CVignetFilter", kStrength}, R::FilterV10},
    {{"$zmf$", "CZoomFilter", kStrength}, R::FilterV10},
    {{"$chf$", "CKeyFilter", kKey}, R::FilterV10},

    {{"$css$", "CCSSEffectParameters", kCssSet}, R::Css},
    {{"$till$", "CTextillateEffect", {}}, R::Textillate, P::Textillate},
    {{"$tii$", "CCSSEffectParameters", kCssSet}, R::TextillateIn},
    {{"$tio$", "CCSSEffectParameters", kCssSet}, R::TextillateOut},
    {{"$tip$", "CCSSEffectParameters", kCssSet}, R::TextillateOptions},

    {{"$fbd$", "CGradientBand", kBand}, R::FilterBand},
    {{"$fbi$", "CGradientBand", kBand}, R::InnerBand},
    {{"$fbo$", "CGradientBand", kBand}, R::OuterBand},

    {{"$tpr$", "CTextPreloader", kTextPreloader}, R::Preloader},
    {{"$wpr$", "CTolvanePreloader", kGradientBarPreloader}, R::Preloader, P::PreloaderBands},
    {{"$fup$", "CZevFilePreloader", kFilePreloader}, R::Preloader},
    {{"$gbp$", "CGlowBarPreloader", kGlowBarPreloader}, R::Preloader},
    {{"$mlp$", "CMovingLinesPreloader", kMovingLinesPreloader}, R::Preloader},
    {{"$upr$", "CUserDefinedPreloader", kUserPreloader}, R::Preloader},

    {{"$plm$", "CPlayMovie", {}}, R::FrameAction},
    {{"$stm$", "CStopMovie", {}}, R::FrameAction},
    {{"$sts$", "CStopSounds", {}}, R::FrameAction},
    {{"$go$", "CGoToFrame", kGoTo}, R::FrameAction},
    {{"$as$", "CActionScripting", kScript}, R::FrameAction},
    {{"$dyt$", "CSetDynamicText", kDynamicText}, R::FrameAction},
    {{"$svr$", "CSendVariables", kSendVariables}, R::FrameAction},
    {{"$lvr$", "CLoadVariables", kUrl}, R::FrameAction},
    {{"$lom$", "CLoadMovie", kLoadMovie}, R::FrameAction},
    {{"$ulm$", "CUnloadMovie", kLevel}, R::FrameAction},
    {{"$gur$", "CGetURL", kGetUrl}, R::FrameAction},
    {{"$dm$", "CDefineMovie", kDefineMovie}, R::FrameAction},
    {{"$fsc$", "CGetURL", kGetUrl}, R::FrameAction},
    {{"$js$", "CGetURL", kGetUrl}, R::FrameAction},
    {{"$js5$", "CJavascriptHtml5", kScript}, R::FrameAction},

    {{"$bplm$", "CBtnPlayMovie", kEventsOnly}, R::DefinitionAction},
    {{"$bstm$", "CBtnStopMovie", kEventsOnly}, R::DefinitionAction},
    {{"$bsts$", "CBtnStopSounds", kEventsOnly}, R::DefinitionAction},
    {{"$me$", "CBtnMouseEvent", kEventsOnly}, R::DefinitionAction},
    {{"$bplmtt$", "CBtnPlayMovieTellTarget", kTellTarget}, R::DefinitionAction},
    {{"$bstmtt$", "CBtnStopMovieTellTarget", kTellTarget}, R::DefinitionAction},
    {{"$bststt$", "CBtnStopSoundsTellTarget", kTellTarget}, R::DefinitionAction},
    {{"$bgo$", "CBtnGoToFrame", kButtonGoTo}, R::DefinitionAction},
    {{"$bdyt$", "CBtnSetDynamicText", kButtonDynamicText}, R::DefinitionAction},
    {{"$bsvr$", "CSendVariables", kButtonSendVariables}, R::DefinitionAction},
    {{"$blvr$", "CLoadVariables", kButtonUrl}, R::DefinitionAction},
    {{"$blom$", "CLoadMovie", kButtonLoadMovie}, R::DefinitionAction},
    {{"$bulm$", "CUnloadMovie", kButtonLevel}, R::DefinitionAction},
    {{"$bgur$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bfsc$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bjs$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bem$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bpr$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bpb$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bas$", "CActionScripting", kScript}, R::DefinitionAction},
    {{"$sas$", "CActionScripting", kScript}, R::DefinitionAction},
    {{"$cas$", "CActionScripting", kScript}, R::DefinitionAction},
    {{"$ctg$", "CClickTagAction", {}}, R::DefinitionAction},
    {{"$bjs5$", "CJavascriptHtml5", kScript}, R::DefinitionAction},
    {{"$blt5$", "CLoadTextAreaHtml5", kTextArea}, R::DefinitionAction},
    {{"$jgp$", "CJQueryGoToPage", kPage}, R::DefinitionAction},
    {{"$plr$", "CPlayOnRelease", kPlayOnRelease, "$bplm$"}, R::DefinitionAction},
    {{"$str$", "CStopOnRelease", kPlayOnRelease, "$bstm$"}, R::DefinitionAction},
    {{"$gor$", "CGoToUrlOnRelease", kGoToUrlOnRelease, "$bgur$"}, R::DefinitionAction},

    {{"$jq5$", "CJavascriptJQuery", kCustomScript}, R::CustomScript},

    // The user's own motion scripts and 3D effects: the tag line alone.
    {{"$ms1$", "CMotionScript1AS", {}}, R::MotionScript},
    {{"$ms2$", "CMotionScript2AS", {}}, R::MotionScript},
    {{"$ms3$", "CMotionScript3AS", {}}, R::MotionScript},
    {{"$ms4$", "CMotionScript4AS", {}}, R::MotionScript},
    {{"$ms5$", "CMotionScript5AS", {}}, R::MotionScript},
    {{"$3d1$", "CMy3dEffect1", {}}, R::Effect3d},
    {{"$3d2$", "CMy3dEffect2", {}}, R::Effect3d},
    {{"$3d3$", "CMy3dEffect3", {}}, R::Effect3d},
    {{"$3d4$", "CMy3dEffect4", {}}, R::Effect3d},
    {{"$3d5$", "CMy3dEffect5", {}}, R::Effect3d},
};

std::unique_ptr<CHeldRecord> CopyOf(const std::unique_ptr<CHeldRecord>& record)
{
    return record ? std::make_unique<CHeldRecord>(*record) : nullptr;
}

}  // namespace

const HeldKind* FindHeldKind(std::string_view tag)
{
    static const std::unordered_map<std::string_view, const HeldKind*> index = [] {
        std::unordered_map<std::string_view, const HeldKind*> map;
        for (const HeldKind& kind : kKinds)
            map.emplace(kind.layout.tag, &kind);
        return map;
    }();
    auto it = index.find(tag);
    return it == index.end() ? nullptr : it->second;
}

bool CHeldEffect::TakePart(HeldRole role, std::unique_ptr<CHeldRecord> part)
{
    switch (m_Kind->parts) {
    case HeldParts::FilterBands:
        if (role != HeldRole::FilterBand)
            return false;
        m_Bands.push_back(std::move(part));
        return true;
    case HeldParts::PreloaderBands:
        if (role != HeldRole::InnerBand && role != HeldRole::OuterBand)
            return false;
        (role == HeldRole::InnerBand ? m_Bands : m_OuterBands).push_back(std::move(part));
        return true;
    case HeldParts::Textillate:
        if (role < HeldRole::TextillateIn || role > HeldRole::TextillateOptions)
            return false;
        // A later part of the same kind takes the slot.
        m_TextillateParts[static_cast<int>(role) - static_cast<int>(HeldRole::TextillateIn)] = std::move(part);
        return true;
    case HeldParts::None:
        break;
    }
    return false;
}

int CHeldEffect::GetPartCount(HeldRole role) const
{
    switch (role) {
    case HeldRole::FilterBand:
    case HeldRole::InnerBand:
        return static_cast<int>(m_Bands.size());
    case HeldRole::OuterBand:
        return static_cast<int>(m_OuterBands.size());
    case HeldRole::TextillateIn:
    case HeldRole::TextillateOut:
    case HeldRole::TextillateOptions:
        return m_TextillateParts[static_cast<int>(role) - static_cast<int>(HeldRole::TextillateIn)] ? 1 : 0;
    default:
        return 0;
    }
}

int CHeldEffect::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    const char* bandTag = m_Kind->parts == HeldParts::PreloaderBands ? "$fbi$" : "$fbd$";
    for (const auto& band : m_Bands)
        band->SaveAs(writer, bandTag);
    for (const auto& band : m_OuterBands)
        band->SaveAs(writer, "$fbo$");
    for (const auto& part : m_TextillateParts)
        if (part)
            part->Save(writer);
    return writer.Ok() ? 1 : 0;
}

CEffect* CHeldEffect::Clone() const
{
    auto* copy = new CHeldEffect(*m_Kind);
    copy->m_Record = m_Record;
    for (const auto& band : m_Bands)
        copy->m_Bands.push_back(CopyOf(band));
    for (const auto& band : m_OuterBands)
        copy->m_OuterBands.push_back(CopyOf(band));
    for (size_t i = 0; i < m_TextillateParts.size(); ++i)
        copy->m_TextillateParts[i] = CopyOf(m_TextillateParts[i]);
    return copy;
}

int CHeldAction::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    return writer.Ok() ? 1 : 0;
}

namespace {

// The kind numbers of the held action records, by tag.
constexpr struct {
    std::string_view tag;
    int kind;
} kActionKinds[] = {
    {"$plm$", 3}, {"$bplm$", 3}, {"$plr$", 3}, {"$bplmtt$", 3}, {"$stm$", 4}, {"$bstm$", 4}, {"$str$", 4},
    {"$bstmtt$", 4}, {"$lom$", 5}, {"$blom$", 5}, {"$ulm$", 6}, {"$bulm$", 6}, {"$sts$", 7}, {"$bsts$", 7},
    {"$bststt$", 7}, {"$gur$", 8}, {"$bgur$", 8}, {"$gor$", 8}, {"$me$", 9}, {"$go$", 10}, {"$bgo$", 10},
    {"$fsc$", 13}, {"$bfsc$", 13}, {"$js$", 14}, {"$bjs$", 14}, {"$js5$", 14}, {"$bjs5$", 14}, {"$jq5$", 14},
    {"$as$", 15}, {"$bas$", 15}, {"$sas$", 15}, {"$cas$", 15}, {"$bpr$", 16}, {"$bpb$", 16}, {"$dm$", 17},
    {"$dyt$", 18}, {"$bdyt$", 18}, {"$svr$", 19}, {"$bsvr$", 19}, {"$lvr$", 20}, {"$blvr$", 20}, {"$blt5$", 20},
    {"$bem$", 21}, {"$jgp$", 22},
};

bool HeldFlag(const CHeldRecord& record, const char* tag)
{
    const std::string* value = record.Find(tag);
    return value && *value != "0" && !value->empty();
}

}  // namespace

int CHeldAction::GetKind() const
{
    for (const auto& entry : kActionKinds)
        if (entry.tag == m_Kind->layout.tag)
            return entry.kind;
    return 0;
}

bool CHeldAction::GoesToPreviousFrame() const
{
    return HeldFlag(m_Record, "$bp$");
}

bool CHeldAction::GoesToNextFrame() const
{
    return HeldFlag(m_Record, "$bn$");
}

int CHeldAction::GetTargetFrame() const
{
    const std::string* value = m_Record.Find("$kf$");
    return value ? std::atoi(value->c_str()) : 0;
}
