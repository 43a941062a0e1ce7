#pragma once
// What one STEP text of a model keeps for the next: each entity's part of
// the file, taken again for as long as the entity stays as it was, so that
// a drawing that grows is not translated whole at every write. Qt-free.
#include <memory>

namespace pellucor::cad {

class step_cache {
public:
    step_cache();
    ~step_cache();
    step_cache(const step_cache&) = delete;
    step_cache& operator=(const step_cache&) = delete;

    // Forgets every part: the next text translates every entity.
    void clear();
    // How many entities the last text translated (the rest it took from
    // the cache).
    int translated() const;

    struct impl; // the kernel's (step_splice.h)
    impl& state() { return *impl_; }

private:
    std::unique_ptr<impl> impl_;
};

} // namespace pellucor::cad
