#!/usr/bin/python3
"""Checks the committed classifier model's structure: header, graph, vocabulary.

Usage: check_model.py MODEL.onnx. Prints every fault found; exits 1 if any.
"""

import re
import sys

import onnx
from onnx import TensorProto, helper, numpy_helper

KS = [""] + [str(k) for k in range(1, 6)]
INT64 = TensorProto.INT64
SHIFT = {"MatMul": 8, "Add": 14, "Sigmoid": 20}


def expected_nodes():
    """(name, op, domain, inputs, outputs, attributes) in stored order."""
    text = "[a-zA-Z0-9_]+"
    nodes = [
        ("Reshape1", "Reshape", "", ["text", "shape_tensor1"], ["flattened"], {}),
        ("StringNormalizer", "StringNormalizer", "", ["flattened"], ["normalized"],
         {"case_change_action": b"LOWER", "is_case_sensitive": 0, "stopwords": None}),
        ("Tokenizer", "Tokenizer", "com.microsoft", ["normalized"], ["tokenized"],
         {"mark": 0, "mincharnum": 1, "pad_value": b"#", "tokenexp": text.encode()}),
        ("Flatten", "Flatten", "", ["tokenized"], ["flattened1"], {}),
        ("TfIdfVectorizer", "TfIdfVectorizer", "", ["flattened1"], ["output"],
         {"mode": b"TF", "min_gram_length": 1, "max_gram_length": 2, "max_skip_count": 0,
          "ngram_counts": [0, 670], "ngram_indexes": None, "pool_strings": None,
          "weights": None}),
        ("Mul", "Mul", "", ["output", "idfcst"], ["tfidftr_output"], {}),
        ("Normalizer", "Normalizer", "ai.onnx.ml", ["tfidftr_output"], ["tfidftr_norm"],
         {"norm": b"L2"}),
    ]
    nodes += [("MatMul" + s, "MatMul", "", ["tfidftr_norm", "coef" + s], ["matmul_result" + s], {})
              for s in KS]
    nodes += [("Add" + s, "Add", "", ["matmul_result" + s, "intercept" + s], ["score" + s], {})
              for s in KS]
    nodes += [("Sigmoid" + s, "Sigmoid", "", ["score" + s], ["sigmoid" + s], {}) for s in KS]
    nodes += [(f"Sub{k + 1}", "Sub", "", ["unity", "sigmoid" + s], ["sigmo_0" + s], {})
              for k, s in enumerate(KS)]
    nodes += [(f"Concat{k + 1}", "Concat", "", ["sigmo_0" + s, "sigmoid" + s], [f"proba_{k}"],
               {"axis": 1}) for k, s in enumerate(KS)]
    nodes += [("ArgMax" + s, "ArgMax", "", [f"proba_{k}"], ["predicted_label" + s],
               {"axis": 1, "keepdims": 1}) for k, s in enumerate(KS)]
    nodes += [("Slice" + s, "Slice", "", [f"proba_{k}", "starts", "ends", "starts"], [f"probY_{k}"],
               {}) for k, s in enumerate(KS)]
    nodes += [("ArrayFeatureExtractor" + s, "ArrayFeatureExtractor", "ai.onnx.ml",
               ["classes", "predicted_label" + s], ["final_label" + s], {}) for s in KS]
    nodes.append(("Concat", "Concat", "", [f"probY_{k}" for k in range(6)], ["probabilities"],
                  {"axis": 1}))
    nodes += [(f"Reshape{k + 2}", "Reshape", "", ["final_label" + s, "shape_tensor1"],
               ["reshaped_final_label" + s], {}) for k, s in enumerate(KS)]
    nodes.append(("Sub", "Sub", "", ["probabilities", "thresh"], ["threshed"], {}))
    nodes += [(f"Cast{k + 1}", "Cast", "", ["reshaped_final_label" + s], [f"label_{k}"],
               {"to": INT64}) for k, s in enumerate(KS)]
    nodes.append(("Sign", "Sign", "", ["threshed"], ["signed"], {}))
    nodes.append(("Cast", "Cast", "", ["signed"], ["signed_int64"], {"to": INT64}))
    nodes.append(("Clip", "Clip", "", ["signed_int64", "zero"], ["label1"], {}))
    nodes.append(("Reshape", "Reshape", "", ["label1", "shape_tensor"], ["label"], {}))
    return nodes


F, I64, I32 = TensorProto.FLOAT, TensorProto.INT64, TensorProto.INT32
FIELD = {F: "float_data", I64: "int64_data", I32: "int32_data"}


def expected_initializers():
    """(name, element type, dims, fixed values or None) in stored order."""
    inits = [
        ("starts", I64, [1], [1]),
        ("ends", I64, [1], [2]),
        ("thresh", F, [1, 6], [0.5] * 6),
        ("zero", I64, [], [0]),
        ("shape_tensor", I64, [2], [-1, 6]),
        ("shape_tensor1", I64, [1], [-1]),
        ("idfcst", F, [3446], None),
        ("classes", I32, [2], [0, 1]),
    ]
    for k, s in enumerate(KS):
        inits.append(("coef" + s, F, [3446, 1], None))
        inits.append(("intercept" + s, F, [1], None))
        if k == 0:
            inits.append(("unity", F, [1], [1.0]))
    return inits


def check(model, faults):
    def expect(cond, message):
        if not cond:
            faults.append(message)

    expect(model.ir_version == 8, f"ir_version {model.ir_version}")
    expect(model.producer_name == "skl2onnx", "producer_name")
    expect(model.producer_version == "1.20.0", "producer_version")
    expect(model.domain == "ai.onnx", "domain")
    expect(model.model_version == 0, "model_version")
    expect(model.doc_string == "", "doc_string")
    expect(len(model.metadata_props) == 0, "metadata_props")
    opsets = [(o.domain, o.version) for o in model.opset_import]
    expect(opsets == [("", 15), ("com.microsoft", 1), ("ai.onnx.ml", 1)], f"opsets {opsets}")

    graph = model.graph
    expect(graph.name == "ONNX(Pipeline)", "graph name")
    expect(len(graph.value_info) == 0, "value_info entries")

    def io(values):
        out = []
        for v in values:
            t = v.type.tensor_type
            dims = []
            for d in t.shape.dim:
                dims.append(None if not d.HasField("dim_value") and not d.HasField("dim_param")
                            else d.dim_value or d.dim_param)
            out.append((v.name, t.elem_type, dims))
        return out

    expect(io(graph.input) == [("text", TensorProto.STRING, [None, 1])], "graph inputs")
    expect(io(graph.output) == [("label", INT64, [None, 6]), ("probabilities", F, [None, 6])],
           "graph outputs")

    want_nodes = expected_nodes()
    expect(len(graph.node) == 73 == len(want_nodes), f"{len(graph.node)} nodes")
    attrs_of = {}
    for node, (name, op, domain, ins, outs, attrs) in zip(graph.node, want_nodes):
        where = f"node {name}"
        expect(node.name == name, f"{where}: stored name {node.name}")
        expect(node.op_type == op, f"{where}: operator {node.op_type}")
        expect(node.domain == domain, f"{where}: domain {node.domain!r}")
        expect(list(node.input) == ins, f"{where}: inputs {list(node.input)}")
        expect(list(node.output) == outs, f"{where}: outputs {list(node.output)}")
        got = {a.name: helper.get_attribute_value(a) for a in node.attribute}
        expect(sorted(got) == sorted(attrs), f"{where}: attributes {sorted(got)}")
        for key, value in attrs.items():
            if value is not None and key in got:
                expect(list(got[key]) == value if isinstance(value, list) else got[key] == value,
                       f"{where}: {key} = {got[key]!r}")
        attrs_of[name] = got

    want_inits = expected_initializers()
    expect([t.name for t in graph.initializer] == [w[0] for w in want_inits],
           "initializer names or order")
    for tensor, (name, elem, dims, values) in zip(graph.initializer, want_inits):
        where = f"initializer {name}"
        expect(tensor.data_type == elem, f"{where}: element type")
        expect(list(tensor.dims) == dims, f"{where}: dims {list(tensor.dims)}")
        expect(not tensor.HasField("raw_data"), f"{where}: raw_data used")
        size = 1
        for d in dims:
            size *= d
        typed = getattr(tensor, FIELD[elem])
        expect(len(typed) == size, f"{where}: {len(typed)} values in {FIELD[elem]}")
        if values is not None:
            expect(numpy_helper.to_array(tensor).reshape(-1).tolist() == values,
                   f"{where}: values")

    tfidf = attrs_of.get("TfIdfVectorizer", {})
    pool = [s.decode("utf-8") for s in tfidf.get("pool_strings", [])]
    indexes = list(tfidf.get("ngram_indexes", []))
    weights = list(tfidf.get("weights", []))
    expect(len(pool) == 670 + 2 * 2776, f"{len(pool)} pool strings")
    expect(all(re.fullmatch(r"[a-z0-9_]+", s) for s in pool), "pool strings outside [a-z0-9_]")
    unigrams = pool[:670]
    bigrams = [pool[670 + 2 * j] + " " + pool[671 + 2 * j] for j in range(2776)
               if 671 + 2 * j < len(pool)]
    expect(unigrams == sorted(set(unigrams)), "unigrams not strictly ascending")
    expect(bigrams == sorted(set(bigrams)), "bigrams not strictly ascending")
    terms = unigrams + bigrams
    expect(len(indexes) == 3446 and sorted(indexes) == list(range(3446)),
           "ngram_indexes not a permutation of the columns")
    if len(indexes) == len(terms):
        by_column = [t for _, t in sorted(zip(indexes, terms))]
        expect(by_column == sorted(terms), "ngram_indexes do not follow the terms' byte order")
    expect(len(weights) == 3446 and all(w == 1.0 for w in weights), "weights not all 1.0")

    stop = [s.decode("utf-8") for s in attrs_of.get("StringNormalizer", {}).get("stopwords", [])]
    expect(len(stop) == 1378, f"{len(stop)} stop words")
    expect(sum(1 for s in stop if " " in s) == 920, "stop-word bigram count")
    expect(all(re.fullmatch(r"[a-z0-9_]+( [a-z0-9_]+)?", s) for s in stop),
           "stop words outside [a-z0-9_] or not one or two words")
    expect(stop == sorted(set(stop)), "stop words not strictly ascending")
    expect(not set(stop) & set(terms), "stop words that are vocabulary terms")


def main(argv):
    if len(argv) != 1:
        print(__doc__, file=sys.stderr)
        return 2
    model = onnx.load(argv[0])
    faults = []
    check(model, faults)
    for fault in faults:
        print("check_model:", fault)
    print("check_model:", "ok" if not faults else f"{len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
