// What the movie asks of a frame script about its "#initclip" block. The
// script actions answer it through the ActionScript compiler.
#pragma once

class CExportSwf;

class CInitClipScript {
public:
    virtual ~CInitClipScript() = default;
    // The number after "#initclip"; -1 when the directive has none; -2 when
    // the script has no init-clip block or does not compile.
    virtual int CompileForInitClipOrder() = 0;
    // Writes the script's byte code (without the closing end action); 0
    // when it does not compile.
    virtual int WriteSwfActions(CExportSwf& writer) = 0;
};
