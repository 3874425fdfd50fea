// How a step of the SWF export ended: done, or failed with the text that
// says why. A failed step stops the export at once; the text goes up to the
// export's caller with the status, not through a flag read after the call.
#pragma once

#include <string>
#include <utility>

class CExportSwf;

class [[nodiscard]] SwfStatus {
public:
    // Done.
    SwfStatus() = default;

    // `told`: the text is on its way to the user already (the byte writer
    // tells its failures as it records them, the body writer keeps its
    // notes for the end), so the caller must not show it again.
    static SwfStatus Failure(std::string text, bool told = false)
    {
        SwfStatus status;
        status.m_Failed = true;
        status.m_Text = std::move(text);
        status.m_Told = told;
        return status;
    }

    bool Ok() const { return !m_Failed; }
    // Callers that only ask whether the step worked (and those that still
    // keep the answer as 1 or 0) test it as a flag.
    operator bool() const { return !m_Failed; }
    const std::string& Text() const { return m_Text; }
    bool Told() const { return m_Told; }

private:
    bool m_Failed = false;
    bool m_Told = false;
    std::string m_Text;
};

// The byte writer's state after writes that record their failure on it
// (tags, media, script bytes): done, or its first failure.
SwfStatus WriterStatus(const CExportSwf& writer);
