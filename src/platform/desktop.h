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
