// One undo state of a key frame: a complete list of the frame's per-frame
// records as they stood after one editing step, with the step's label, its
// all-frames mark and the id shared by the states of one all-frames step.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "common/CompactString.h"
#include "model/Object.h"
#include "model/TypedPtrArray.h"

class CSwfSound;

class CAction;
class CContentPage;
class CEffect;
class CHeldEffect;
class CGlyphHolder;
class CModifiedGlyph;
class CParameter;
struct CFontKey;
class CPlayerItem;
class CShapeBitmap;
class CShapeSprite;
class CSlidePage;
class CShapeParent;
class CSharedJoint;
class CMenuPopup;
class CTreeComponentTreeItem;
class ShapeByFrame;

class CModifiedFrame : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CModifiedFrame)
    // Key frames share the text of their first state's label.
    CModifiedFrame(int allFrames, common::CompactString label, int stepId)
        : m_AllFrames(allFrames), m_StepId(stepId), m_Label(std::move(label))
    {
    }
    ~CModifiedFrame() override;
    CModifiedFrame(const CModifiedFrame&) = delete;
    // The label of a key frame's first state, one text for all of them.
    static common::CompactString InitialLabel();
    static std::uint64_t NextSerial();
    CModifiedFrame& operator=(const CModifiedFrame&) = delete;

    virtual int GetJointCount() const { return 0; }
    virtual void AddJoint(CSharedJoint* /*joint*/) {}
    virtual CSharedJoint* GetJointAt(int /*index*/) const { return nullptr; }
    virtual void RemoveJointAt(int /*index*/) {}
    virtual void RebindJoints(ShapeByFrame* /*oldRecord*/, ShapeByFrame* /*newRecord*/) {}
    // Puts a clone of every record into `target`, at the same indexes.
    virtual void CopyShapesInto(CModifiedFrame& target) const;
    // Clones every selected, editable record whose definition `target` does
    // not show yet, inserted before the first record of a higher level.
    virtual void MergeSelectedInto(CModifiedFrame& target) const;

    // An empty state of the same kind, for the next editing step.
    virtual CModifiedFrame* NewStep(int allFrames, std::string label, int stepId) const
    {
        return new CModifiedFrame(allFrames, std::move(label), stepId);
    }

    int m_OwnsShapes = 1;
    int m_AllFrames;
    int m_StepId;
    // Unique in the run: history marks compare states by it, as a freed
    // state's address may come back for the next one.
    const std::uint64_t m_Serial = NextSerial();
    CTypedPtrArray<ShapeByFrame> m_Shapes;
    common::CompactString m_Label;
    // A step that changed the key frame's duration: its tween count (-1 the
    // document default) and unit before and after. Undo and redo across the
    // state put the frame's own values back.
    bool m_ChangesDuration = false;
    int m_TweensBefore = -1, m_TweensAfter = -1;
    int m_UnitBefore = 0, m_UnitAfter = 0;
    // A step that changed the key frame's own actions: copies of the list
    // before and after, which undo and redo across the state put back.
    bool m_ChangesActions = false;
    std::vector<std::shared_ptr<const CAction>> m_ActionsBefore, m_ActionsAfter;
    // A key frame's sound as a step leaves it: the sounds, loop count,
    // streaming and each sound's player controls. It holds a use of its
    // sounds, so that one the step took off the frame stays for undo.
    class SoundSlot {
    public:
        SoundSlot() = default;
        SoundSlot(const SoundSlot&) = delete;
        SoundSlot& operator=(const SoundSlot&) = delete;
        SoundSlot(SoundSlot&& other) noexcept;
        SoundSlot& operator=(SoundSlot&& other) noexcept;
        ~SoundSlot();
        void Add(CSwfSound* sound);
        bool operator==(const SoundSlot& other) const;

        std::vector<CSwfSound*> sounds;
        std::vector<int> showControls;
        int loops = 0;
        int stream = 0;

    private:
        void GiveBack();
    };
    bool m_ChangesSound = false;
    SoundSlot m_SoundBefore, m_SoundAfter;
    // A button's over and down sounds with their loop counts, a slot each,
    // as a step leaves them: undo and redo across the state put them back
    // on `m_SoundButton`.
    CShapeParent* m_SoundButton = nullptr;
    std::array<SoundSlot, 2> m_ButtonSoundsBefore, m_ButtonSoundsAfter;
    static std::array<SoundSlot, 2> TakeButtonSounds(const CShapeParent& button);
    static void PutButtonSounds(CShapeParent& button, const std::array<SoundSlot, 2>& slots);
    // The slots whose sounds the state holds a use of.
    std::vector<const SoundSlot*> HeldSoundSlots() const;
    // The drawings of symbols drawn as shapes are shared by every instance
    // and kept in their glyph holders: each holder this step gave a new
    // editing state, with the state before it. Undo across this state
    // makes `before` current again, redo `after`.
    struct HolderStep {
        CGlyphHolder* holder;
        CModifiedGlyph* before;
        CModifiedGlyph* after;
    };
    std::vector<HolderStep> m_HolderSteps;

    // Fill images, drop shadows and the built-in effects belong to the definitions, which every
    // state of a record shares: each state keeps what its definitions showed
    // when it was left, so that undo and redo put them back with the records.
    void TakeFillImages();
    // Whether a definition of this state showed the image when it was left:
    // undo may give it back, so the movie keeps it while no one uses it.
    bool KeepsFillImage(const CShapeBitmap* bitmap) const
    {
        for (const FillImage& kept : m_FillImages)
            if (kept.bitmap == bitmap)
                return true;
        return false;
    }
    // Gives each definition the image kept for it, where the image is still
    // one of `listed`; calls `changed` for each definition it changes.
    template <typename Changed>
    void RestoreFillImages(const CTypedPtrArray<CShapeBitmap>& listed, Changed&& changed) const
    {
        for (const FillImage& kept : m_FillImages)
            if (RestoreFillImage(kept, listed))
                changed(kept.definition);
        for (const KeptValues& kept : m_KeptValues)
            if (RestoreValues(kept))
                changed(kept.definition);
    }

private:
    struct FillImage {
        CShapeParent* definition;
        CShapeBitmap* bitmap;
        // The drop shadow belongs to the definition too.
        bool shadow = false;
        int shadowX = 0, shadowY = 0, shadowTransparency = 0;
        uint32_t shadowColor = 0;
        // And its fade, size, spin and rotate effects, as copies; its motion
        // scripts as copies and the text they save.
        std::vector<std::shared_ptr<const CEffect>> transitions, spins, motionScripts;
        std::string motionText;
        // The 3D, filter, CSS and textillate lists the same way, by HeldList.
        std::vector<std::vector<std::shared_ptr<const CEffect>>> held;
        std::vector<std::string> heldTexts;
    };
    bool RestoreFillImage(const FillImage& kept, const CTypedPtrArray<CShapeBitmap>& listed) const;
    std::vector<FillImage> m_FillImages;

public:
    // The values the property rows set on a definition (a component's
    // saved lines, an imported model's view, a placed movie's embedding),
    // kept and put back the same way.
    struct KeptValues {
        CShapeParent* definition = nullptr;
        // Tag and value of each line; `hadRecord` false when the definition
        // held no record yet, so that its lines were the defaults.
        std::vector<std::pair<const char*, std::string>> component, kind;
        bool hadComponentRecord = false, hadKindRecord = false;
        // Not the component's form: binding or freeing its library clip is
        // no value a state can put back.
        int horizontal = 0;
        int rotationX = 0, rotationY = 0, cameraX = 0, cameraY = 0, cameraZ = 0, loops = 0;
        float scaling = 0.0f;
        std::string sequence;
        // A placed movie's embedding and parameters; a text field's variable.
        int embed = 0;
        std::string text;
        // A text field's switches (read only, border, word wrap and the like)
        // and type (size, weight, italic, character set); its text, face and alias.
        std::vector<int> fieldOptions;
        std::vector<std::string> fieldTexts;
        // A jQuery Mobile widget's attribute values, by attribute.
        std::vector<std::string> attributes;
        // A tree component's elements, copied whole.
        std::shared_ptr<const CTreeComponentTreeItem> tree;
        // A list or combo box's items, copied whole.
        std::vector<std::shared_ptr<const CParameter>> items;
        // A slide show's slides, a scroll pane's pages and a media player's
        // play list, copied whole, and the text they save.
        std::vector<std::shared_ptr<const CSlidePage>> slides;
        std::vector<std::shared_ptr<const CContentPage>> pages;
        std::vector<std::shared_ptr<const CPlayerItem>> playItems;
        // A menu's entries, every level of them.
        std::shared_ptr<const CMenuPopup> menu;
        // The slide show's HTML5 skin, the same way.
        std::shared_ptr<const CHeldEffect> html5Skin;
        std::string heldItemsText;
        // A button's actions or a component's handler script, copied
        // whole, and their saved text.
        std::vector<std::shared_ptr<const CAction>> actions;
        std::string actionsText;
        bool withActions = false;
        // A static text's string, name, size and spacing, and its font by
        // what names it: a save may fold or drop the font record itself.
        bool staticText = false;
        std::string textString, textName, fontName;
        int fontSize = 0, letterSpacing = 0;
        int fontWeight = 0, fontItalic = 0, fontCharSet = 0, fontSizeUnits = 0, fontSmallText = 0, fontDefineFont2 = 0;
        // What the rows set on a definition of any kind: the mask, the
        // morphing, a button's hit area, a text's alignment and spacing, a
        // symbol's bitmap caching.
        int isMask = 0, maskDepth = -1, morph = 0, hitArea = 100, alignment = 0, lineSpacing = 100, cached = 0;
        // The blend mode a clip or button takes with what lies under it.
        int blendMode = 0;
        // The rotation centre a quarter turn or the rotate tool sets (its tweens turn about it).
        float centreX = -1.0f, centreY = -1.0f;
        // Whether the border's last segment is drawn.
        int closed = 1;
    };
    static bool KeepValues(CShapeParent& definition, KeptValues& out);
    // Adds the fonts of the static texts this state kept, each with the
    // character codes its texts show: Undo may show them again.
    void AddKeptTexts(std::vector<std::pair<CFontKey, std::set<int>>>& texts) const;
    // True when `kept` differed from what the definition holds now.
    static bool RestoreValues(const KeptValues& kept);
    static bool RestoreKindValues(const KeptValues& kept);
    static bool RestoreOwnValues(const KeptValues& kept);
    // The text a definition's motion scripts save.
    static std::string MotionScriptsText(const CShapeParent& definition);
    // The definition's transitions, spin/rotate effects and motion scripts as
    // saved: equal texts, equal effects.
    static std::string EffectsText(const CShapeParent& definition);
    // The effect lists the 3D, filter, CSS and textillate dialogs change in
    // place: 3D, Flash 8 filters, Flash 10 filters, CSS, textillate.
    static constexpr int kHeldLists = 5;
    static int HeldCount(const CShapeParent& definition, int list);
    static CEffect* HeldAt(const CShapeParent& definition, int list, int index);
    static void ClearHeld(CShapeParent& definition, int list);
    static void AddHeld(CShapeParent& definition, int list, CEffect* effect);
    static std::string HeldText(const CShapeParent& definition, int list);
    // A definition's actions as copies, as the text they save, and put back
    // from copies.
    static std::vector<std::shared_ptr<const CAction>> CopyActions(const CShapeParent& definition);
    // The same of any list of actions, by its count and its i-th.
    static std::vector<std::shared_ptr<const CAction>> CopyActions(int count,
                                                                   const std::function<const CAction*(int)>& at);
    static std::string ActionsText(const CShapeParent& definition);
    static void PutActions(CShapeParent& definition, const std::vector<std::shared_ptr<const CAction>>& actions);
    // The text a slide show's slides and HTML5 skin, a scroll pane's pages
    // or a media player's play list save; "" for other kinds.
    static std::string HeldItemsText(const CShapeParent& definition);
    // Whether the list box's items are those of `items`, field by field.
    static bool SameItems(const CShapeSprite& list, const std::vector<std::shared_ptr<const CParameter>>& items);

private:
    std::vector<KeptValues> m_KeptValues;
};

// The state of a bones frame: the records and the shared joints of the
// frame's bones, which it owns.
class CModifiedBonesFrame : public CModifiedFrame {
public:
    PELLWICK_RUNTIME_CLASS(CModifiedBonesFrame)
    CModifiedBonesFrame(int allFrames, common::CompactString label, int stepId)
        : CModifiedFrame(allFrames, std::move(label), stepId)
    {
    }
    ~CModifiedBonesFrame() override;

    int GetJointCount() const override { return m_Joints.GetSize(); }
    void AddJoint(CSharedJoint* joint) override;
    CSharedJoint* GetJointAt(int index) const override;
    void RemoveJointAt(int index) override;
    // Every bone point on oldRecord moves to newRecord's point of the same
    // vertex definition (none when it has no such point).
    void RebindJoints(ShapeByFrame* oldRecord, ShapeByFrame* newRecord) override;
    // Copies the joints, then clones the records, moving the copies' joints
    // onto the clones.
    void CopyShapesInto(CModifiedFrame& target) const override;
    // A bones frame takes no merged records.
    void MergeSelectedInto(CModifiedFrame& /*target*/) const override {}
    CModifiedFrame* NewStep(int allFrames, std::string label, int stepId) const override
    {
        return new CModifiedBonesFrame(allFrames, std::move(label), stepId);
    }

    CTypedPtrArray<CSharedJoint> m_Joints;
};
