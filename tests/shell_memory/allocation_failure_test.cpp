// The File commands when memory runs out. This test program's allocation
// function refuses, while a test asks it to, every request of at least a
// given size, as a machine without the memory would. (A program of its own:
// the replacement holds for every test in the program.)
#include "shell/qt_project_commands.h"

#include "../shell/frame_fixture.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>

namespace {
std::atomic<std::size_t> refused_from{std::numeric_limits<std::size_t>::max()};
} // namespace

void* operator new(std::size_t size)
{
    if (size >= refused_from.load(std::memory_order_relaxed))
        throw std::bad_alloc();
    if (void* p = std::malloc(size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

// The nothrow forms too, so that nothing a library allocates is freed by
// another allocator's function (the sanitizers' runtimes bring their own).
void* operator new(std::size_t size, const std::nothrow_t&) noexcept
{
    try {
        return ::operator new(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace pellucor::test {

namespace {
// Requests of at least `size` bytes fail while this lives.
struct memory_short {
    explicit memory_short(std::size_t size) { refused_from = size; }
    ~memory_short() { refused_from = std::numeric_limits<std::size_t>::max(); }
};

constexpr std::size_t half_a_megabyte = 512 * 1024;
} // namespace

using out_of_memory = frame_test;

TEST_F(out_of_memory, open_tells_the_file_cannot_be_read_and_keeps_the_project)
{
    ctx.app_state.project_name = "pump";
    design().write_box(design_box::numlobes, "7");
    // Under the size limit, but more than the memory allows.
    const std::string path = projects() + "/large.plr";
    spit(path, std::string(1024 * 1024, 'x'));
    dlg.open_paths.push_back(path);
    ctx.app_state.recent_projects[1] = path;
    {
        memory_short shortage(half_a_megabyte);
        mnufileopen_Click(*frame);
        mnufileprev_Click(*frame, 1);
    }
    const std::string told = "The project file could not be read:\r" + path;
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{told, told}));
    EXPECT_EQ(ctx.app_state.project_name, "pump");
    EXPECT_EQ(design().read_box(design_box::numlobes), "7");
}

TEST_F(out_of_memory, save_tells_the_file_cannot_be_written_and_keeps_the_old_one)
{
    const std::string path = projects() + "/pump.plr";
    ctx.app_state.project_name = "pump";
    dlg.save_paths.push_back(path);
    ASSERT_TRUE(mnufilesaveas_Click(*frame));
    const std::string before = file_bytes(path);

    // A name larger than the shortage allows, so that saving needs a large block.
    ctx.app_state.project_name = std::string(2 * half_a_megabyte, 'n');
    {
        memory_short shortage(half_a_megabyte);
        mnufilesave_Click(*frame);
    }
    EXPECT_EQ(dlg.texts(), (std::vector<std::string>{"The project file could not be written:\r" + path + "\r" +
                                                     std::strerror(ENOMEM)}));
    EXPECT_EQ(file_bytes(path), before);
    EXPECT_EQ(ctx.app_state.project_path, path);
}

} // namespace pellucor::test
