/*
 * Declares an empty rec::RecordFile type for the layer fixtures to include.
 */
#pragma once
namespace rec {
class RecordFile {};
}
