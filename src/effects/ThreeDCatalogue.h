// The named 3D text effects: each kind is a row of data (its template
// folder, presets of the shared settings, and the integers of its own that
// its template reads), served by one class that answers under the kind's
// class name.
#pragma once

#include <string_view>
#include <vector>

#include "effects/ThreeDEffects.h"

struct C3dKindInfo {
    enum class Sort { Direction, Flag, Integer };
    struct Member {
        const char* tag;
        Sort sort;
        int defaultValue;
        int labelId;         // 0: the member has no row
        const char* label;
        int minimum, maximum;
    };
    struct Variable {
        const char* name;
        const char* tag;
    };
    const char* className;
    const char* tag;
    int kindId;
    const char* name;
    const char* folder;
    // "key=value ..." over lo nf fl t lt pa lx ly lz ms hf.
    const char* presets;
    std::vector<Member> members;      // in record order
    std::vector<Variable> variables;  // in the order the template gets them
    // The own rows after "Number of frames *" by tag, when they do not
    // follow the record; and the shared rows left out ("t", "fl").
    const char* rowOrder;
    const char* omittedRows;
};

class C3dNamedEffect : public C3dEffect {
public:
    explicit C3dNamedEffect(const C3dKindInfo& kind);

    const char* GetRuntimeClass() const override { return m_Kind->className; }
    const C3dKindInfo& Kind() const { return *m_Kind; }
    int Save(CRecordWriter& out) const override;
    int Load(CRecordReader& in) override;
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& grid) override;
    void WriteScriptVariables() override;

    // The own member under `tag`; 0 for a tag the kind lacks.
    int GetMember(std::string_view tag) const;
    void SetMember(std::string_view tag, int value);

private:
    const C3dKindInfo* m_Kind;
    std::vector<int> m_Members;
};

// The user's own effect in slot 1..5: no settings of its own, and a record
// that is its class tag alone.
class CMy3dEffect : public C3dEffect {
public:
    explicit CMy3dEffect(int slot);
    const char* GetRuntimeClass() const override;
    int GetSlot() const { return m_nSlot; }
    int Save(CRecordWriter& out) const override;
    int Load(CRecordReader&) override { return 1; }
    CEffect* Clone() const override;

private:
    int m_nSlot;
};

namespace effects {

// The named kinds in the order they are defined.
const std::vector<C3dKindInfo>& Named3dKinds();
// A new effect of the kind with this kind id (a named kind, a user slot or
// the test kind), or null.
C3dEffect* Create3dEffectForKind(int kindId);

}  // namespace effects
