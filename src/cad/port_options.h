#pragma once
// The four option boxes of the port design window, as the solid-model
// builders of every package read them. Qt-free.
#include "core/port_records.h"
