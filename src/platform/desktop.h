#pragma once
// Opening a local file with the desktop's default program (the help PDF):
// a file URL, never a shell command line.
#include <string>
#include <vector>

namespace pellucor {

class desktop {
public:
    virtual ~desktop() = default;
    virtual bool open_document(const std::string& path) = 0;
};

// Forwards to another desktop and keeps the documents it could not open.
class noting_desktop : public desktop {
public:
    explicit noting_desktop(desktop& inner) : inner_(inner) {}
    bool open_document(const std::string& path) override
    {
        const bool opened = inner_.open_document(path);
        if (!opened)
            not_opened.push_back(path);
        return opened;
    }
    std::vector<std::string> not_opened;

private:
    desktop& inner_;
};

class recording_desktop : public desktop {
public:
    std::vector<std::string> opened;
    bool open_document(const std::string& path) override
    {
        opened.push_back(path);
        return true;
    }
};

} // namespace pellucor
