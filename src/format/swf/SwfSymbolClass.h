// A record binding an ActionScript 3 class to a character id, as the
// SymbolClass tag writes it. The class generation makes them; the kinds that
// name a movie or a motion-script definition answer the queries below.
#pragma once

#include <string>

class CSymbolClass {
public:
    virtual ~CSymbolClass() = default;
    virtual bool IsMotionScriptClip() const { return false; }
    virtual bool IsMotionScriptMainClip() const { return false; }
    // The character id of the motion-script classes' definition; -1 when
    // the record has none.
    virtual int GetShapeParentCharacterId() const { return -1; }
    // The character id the record's movie was written under; -1 when the
    // record names no movie.
    virtual int GetMovieCharacterId() const { return -1; }

    bool m_IsMainTimeline = false;
    bool m_Written = false;
    int m_CharacterId = 0;  // given at construction
    std::string m_QualifiedName;
};

// The class of a clip made of one drawn shape per frame: its class and
// export names are the clip's name.
class C3DSpriteSymbolClass : public CSymbolClass {
public:
    C3DSpriteSymbolClass(const std::string& name, const std::string& qualifiedName, int characterId)
        : m_ExportName(name), m_ClassName(name)
    {
        m_QualifiedName = qualifiedName;
        m_CharacterId = characterId;
    }
    std::string m_ExportName;
    std::string m_ClassName;
};
