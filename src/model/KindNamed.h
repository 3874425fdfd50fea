// An object of a family class under the run-time class name its kind's row
// gives: for kinds whose tween or overview item differs from the family's
// only in that name.
#pragma once

#include <utility>

template <class Family>
class TKindNamed final : public Family {
public:
    template <class... Args>
    explicit TKindNamed(const char* className, Args&&... args)
        : Family(std::forward<Args>(args)...), m_ClassName(className)
    {
    }
    const char* GetRuntimeClass() const override { return m_ClassName; }

private:
    const char* m_ClassName;
};
