// ONNX Runtime, loaded on first use so that the roads that never classify do
// not pay for loading it.
#ifndef DETECTION_LANES_ONNX_RUNTIME_H_
#define DETECTION_LANES_ONNX_RUNTIME_H_

#include <onnxruntime_c_api.h>

// The C function table of ONNX Runtime for API version 24, or nullptr when
// the library cannot be loaded, lacks its entry point or refuses that version.
// The library is libonnxruntime.so.1 in the directory of the running
// executable, never one found through the current directory or the
// environment. Loaded once per process and kept until it ends; prints nothing.
const OrtApi* onnx_runtime_api();

#endif  // DETECTION_LANES_ONNX_RUNTIME_H_
