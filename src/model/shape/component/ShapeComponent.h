// Component definitions: the scripted interface components placed on the
// stage, each a movie clip with a component clip of its own.
#pragma once

#include "model/shape/sprite/ShapeSprite.h"

class CShapeComponent : public CShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CShapeComponent)
    using CShapeSprite::CShapeSprite;
    bool IsComponent() const override { return true; }
    bool IsComponentSetC() const override { return true; }
    // A component is a movie clip only while it holds its timeline.
    bool IsSprite() const override { return m_MovieHolder != nullptr; }
    bool IsComponentUnattached() const override { return m_ComponentVersion == 0; }
    bool IsComponentAS2() const override { return m_ComponentVersion == 1; }
    bool IsComponentAS3() const override { return m_ComponentVersion == 2; }
    CZevMovieHolder* GetMovieHolder() const override { return m_MovieHolder; }
    // "$cv$": 0 no clip, 1 ActionScript 2, 2 ActionScript 3.
    int m_ComponentVersion = 0;
    CZevMovieHolder* m_MovieHolder = nullptr;
};

class CShapeScrollBar : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeScrollBar)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsScrollBar() const override { return true; }
    bool IsComponentSetC() const override { return false; }
};

class CShapePushButton : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapePushButton)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsPushButton() const override { return true; }
    bool IsComponentSetC() const override { return false; }
};

class CShapeCheckBox : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeCheckBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsCheckBox() const override { return true; }
    bool IsComponentSetA() const override { return true; }
    int GetFallbackTarget() const override { return 6; }
};

class CShapeSlider : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSlider)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsSlider() const override { return true; }
    bool IsComponentSetB() const override { return true; }
    bool IsHorizontal() const override { return m_Horizontal != 0; }

    // "$hz$": 1 horizontal, 0 vertical.
    int m_Horizontal = 1;
};

class CShapeListBox : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeListBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsListBox() const override { return true; }
    bool IsComponentSetA() const override { return true; }
    bool IsComponentSetB() const override { return true; }
};

class CShapeScrollPane : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeScrollPane)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsScrollPane() const override { return true; }
    bool IsComponentSetA() const override { return true; }
    bool IsComponentSetB() const override { return true; }
};

class CShapeSlideShow : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSlideShow)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsSlideShow() const override { return true; }
    bool IsComponentSetB() const override { return true; }
    bool HasPlayerControls() const override { return true; }
};

class CShapeMediaPlayer : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeMediaPlayer)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsMediaPlayer() const override { return true; }
    bool IsComponentSetB() const override { return true; }
    bool HasPlayerControls() const override { return true; }
};

class CShapeSpectrumAnalyzer : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeSpectrumAnalyzer)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsSpectrumAnalyzer() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeRichTextEditor : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeRichTextEditor)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsRichTextEditor() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeDateChooser : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeDateChooser)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsDateChooser() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeColorPicker : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeColorPicker)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsColorPicker() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeKnob : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeKnob)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsKnob() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeMenu : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeMenu)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsMenu() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeTree : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeTree)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsTree() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeWindow : public CShapeComponent {
public:
    PELLWICK_RUNTIME_CLASS(CShapeWindow)
    PELLWICK_TWEEN_CREATORS
    using CShapeComponent::CShapeComponent;
    bool IsWindow() const override { return true; }
    int GetFallbackTarget() const override { return -1; }
};

class CShapeComboBox : public CShapeListBox {
public:
    PELLWICK_RUNTIME_CLASS(CShapeComboBox)
    PELLWICK_TWEEN_CREATORS
    using CShapeListBox::CShapeListBox;
    bool IsListBox() const override { return false; }
    bool IsComboBox() const override { return true; }
};
