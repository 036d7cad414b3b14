#pragma once
namespace rec {
class RecordFile {};
}  // namespace rec
