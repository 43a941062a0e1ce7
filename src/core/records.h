#pragma once
// The shared records. One instance of each lives in the context; every
// record starts zeroed and is overwritten in place.
#include "core/design_records.h"
#include "core/view_records.h"
#include "core/port_records.h"
#include "core/perf_records.h"
#include "core/chart_records.h"
#include "core/cnc_records.h"
#include "core/app_records.h"
#include "core/cad_records.h"
#include "core/gt_records.h"
