#pragma once
// A program whose memory runs out as a save dialog opens.
#include <new>

#include "platform/dialogs.h"

namespace pellucor::test {

class exhausted_dialogs : public scripted_dialogs {
public:
    std::optional<std::string> save_file(const file_request& request) override
    {
        scripted_dialogs::save_file(request);
        throw std::bad_alloc();
    }
};

} // namespace pellucor::test
