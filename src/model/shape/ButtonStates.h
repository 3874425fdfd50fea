// The button-state band that symbols and groups answer alike: the "$hs$"
// flag, the three sound loop counts and the hit area.
#pragma once

#include "model/shape/ShapeParent.h"

template <class Base>
class WithButtonStates : public Base {
public:
    using Base::Base;
    // Button states ("$hs$" and the values kept with them).
    bool HasButtonStates() const override { return m_HasButtonStates != 0; }
    int AddButtonStates() override { return ChangeButtonStates(1); }
    int RemoveButtonStates() override { return ChangeButtonStates(0); }
    void SetHasButtonStates(int value) override { m_HasButtonStates = value; }
    int GetUpSoundLoops() const override { return m_UpSoundLoops; }
    int GetOverSoundLoops() const override { return m_OverSoundLoops; }
    int GetDownSoundLoops() const override { return m_DownSoundLoops; }
    void SetUpSoundLoops(int loops) override { m_UpSoundLoops = loops; }
    void SetOverSoundLoops(int loops) override { m_OverSoundLoops = loops; }
    void SetDownSoundLoops(int loops) override { m_DownSoundLoops = loops; }
    int GetHitAreaValue() const override { return m_HitAreaValue; }
    void SetHitAreaValue(int value) override { m_HitAreaValue = value; }
    // Values the exporters keep on a button's definition; never saved or
    // copied.
    int GetAuxValue1() const override { return m_AuxValue[0]; }
    int GetAuxValue2() const override { return m_AuxValue[1]; }
    int GetAuxValue3() const override { return m_AuxValue[2]; }
    int GetAuxValue4() const override { return m_AuxValue[3]; }
    int GetAuxValue5() const override { return m_AuxValue[4]; }
    CShapeParent* SetAuxValue1(int value) override { return m_AuxValue[0] = value, this; }
    CShapeParent* SetAuxValue2(int value) override { return m_AuxValue[1] = value, this; }
    CShapeParent* SetAuxValue3(int value) override { return m_AuxValue[2] = value, this; }
    CShapeParent* SetAuxValue4(int value) override { return m_AuxValue[3] = value, this; }
    CShapeParent* SetAuxValue5(int value) override { return m_AuxValue[4] = value, this; }
    void* GetAuxPointerA() const override { return m_AuxPointerA; }
    void* GetAuxPointerB() const override { return m_AuxPointerB; }
    CShapeParent* SetAuxPointerA(void* pointer) override { return m_AuxPointerA = pointer, this; }
    CShapeParent* SetAuxPointerB(void* pointer) override { return m_AuxPointerB = pointer, this; }

    int m_HasButtonStates = 0;
    int m_UpSoundLoops = 0;
    int m_OverSoundLoops = 0;
    int m_DownSoundLoops = 0;
    int m_HitAreaValue = 100;
    int m_AuxValue[5] = {0, 0, 0, 0, 0};
    void* m_AuxPointerA = nullptr;
    void* m_AuxPointerB = nullptr;

protected:
    int ChangeButtonStates(int value)
    {
        if (m_HasButtonStates == value)
            return 0;
        m_HasButtonStates = value;
        return 1;
    }
};
