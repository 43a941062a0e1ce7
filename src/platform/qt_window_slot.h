#pragma once
// A window that exists once it is touched: get() creates it, runs its load
// handling and (for a child of the main frame) shows it; unload() destroys
// it, and the next get() makes a fresh one.
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace pellucor {

// A window class may offer `void on_load()`, run once after construction
// with the slot already pointing at it (so its load may touch itself).
template <typename T>
concept has_on_load = requires(T& t) { t.on_load(); };

template <typename T>
class window_slot {
public:
    using factory = std::function<T*()>;

    window_slot() = default;
    // With an MDI area the window becomes a child of the main frame.
    window_slot(factory make, QMdiArea* area = nullptr) : make_(std::move(make)), area_(area) {}
    window_slot(const window_slot&) = delete;
    window_slot& operator=(const window_slot&) = delete;
    ~window_slot() { unload(); }

    void set_factory(factory make, QMdiArea* area = nullptr)
    {
        make_ = std::move(make);
        area_ = area;
    }

    T& get()
    {
        if (!window_) {
            T* w = make_();
            window_ = w;
            if (area_) {
                sub_ = area_->addSubWindow(w);
                sub_->setAttribute(Qt::WA_DeleteOnClose, false);
            }
            if constexpr (has_on_load<T>)
                w->on_load();
            // The load handling may have unloaded the window again.
            if (window_) {
                if (sub_)
                    sub_->show();
                else if (auto_show_)
                    w->show();
            }
        }
        return *window_;
    }
    T& operator()() { return get(); }

    bool is_loaded() const { return !window_.isNull(); }
    T* if_loaded() const { return window_.data(); }

    void unload()
    {
        if (sub_) {
            QMdiSubWindow* s = sub_;
            sub_ = nullptr;
            window_ = nullptr;
            delete s;
        } else if (window_) {
            T* w = window_;
            window_ = nullptr;
            delete w;
        }
    }

    // The sub-window frame of an MDI child (nullptr for top-level windows).
    QMdiSubWindow* frame() const { return sub_.data(); }
    // The widget whose geometry is the window's outer box.
    QWidget* outer() const { return sub_ ? static_cast<QWidget*>(sub_.data()) : window_.data(); }

    void set_auto_show(bool show) { auto_show_ = show; }

private:
    factory make_;
    QPointer<QMdiArea> area_;
    QPointer<T> window_;
    QPointer<QMdiSubWindow> sub_;
    bool auto_show_ = false;
};

} // namespace pellucor
