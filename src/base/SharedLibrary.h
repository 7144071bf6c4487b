// A system library opened when it is first needed rather than at start-up, and the functions
// looked up in it. Libraries that a run may well not need (the video and HEIF decoders, with the
// dozens of libraries each pulls in) cost every start of the programs their loading otherwise.
#pragma once

#include <QByteArray>
#include <QString>

class SharedLibrary {
public:
    // Opens the library by its file name (with its major version, "libheif.so.1"); raises
    // AppError "<what> cannot be loaded: <the system's reason>". Never closed: its functions are
    // used until the program ends.
    SharedLibrary(const QByteArray &fileName, const QString &what);

    // Sets `function` to the library's function of that name, or raises as above.
    template <typename Function> void find(const char *name, Function &function) const
    {
        function = reinterpret_cast<Function>(symbol(name));
    }

private:
    void *symbol(const char *name) const;

    void *m_handle = nullptr;
    QString m_what;
};
