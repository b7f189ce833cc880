/*
 * Turns the device's memory into a quality level from 0 to 2.
 */
#include "career/prefs/DeviceQuality.h"

#include "engine/platform/Device.h"

int qualityForThisDevice() {
    constexpr int kMegabytesForMedium = 4096;
    constexpr int kMegabytesForHigh = 6144;
    const int memory = engine::device().memoryMegabytes;
    // Each threshold belongs to the higher level: 4095 gives 0, 4096 gives 1.
    return memory < kMegabytesForMedium ? 0 : memory < kMegabytesForHigh ? 1 : 2;
}
