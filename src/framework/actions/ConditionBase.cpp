/*
 * Stamps each condition with Updater::AliveTime and measures elapsed time from that stamp.
 */
#include "framework/actions/ConditionBase.h"

#include "framework/driver/Updater.h"

ConditionBase::ConditionBase() : starttime(Zek::Util::Updater::AliveTime()) {}

bool ConditionTime::IsEnd() { return time <= Zek::Util::Updater::AliveTime() - starttime; }
