"""Scores texts with the classifier model the way its graph does, in float32.

Reads the vocabulary, stop words and weights straight from the ONNX file, so
the golden values and the checks depend on nothing but the committed bytes.
"""

import re

import numpy as np
import onnx
from onnx import numpy_helper

TOKEN = re.compile(r"[a-zA-Z0-9_]+")
CATEGORY_COUNT = 6


def tokens(lowered):
    """Word tokens of an already lower-cased text, in text order."""
    return TOKEN.findall(lowered)


class ModelScorer:
    """The model's vocabulary and weights, and a float32 scorer over them."""

    def __init__(self, model):
        if isinstance(model, str):
            model = onnx.load(model)
        elif isinstance(model, bytes):
            model = onnx.load_from_string(model)
        graph = model.graph
        inits = {t.name: numpy_helper.to_array(t) for t in graph.initializer}
        nodes = {n.name: n for n in graph.node}
        attrs = {a.name: onnx.helper.get_attribute_value(a)
                 for a in nodes["TfIdfVectorizer"].attribute}
        norm_attrs = {a.name: onnx.helper.get_attribute_value(a)
                      for a in nodes["StringNormalizer"].attribute}
        pool = [s.decode("utf-8") for s in attrs["pool_strings"]]
        counts = list(attrs["ngram_counts"])
        indexes = list(attrs["ngram_indexes"])
        unigram_count = counts[1]
        self.columns = {}
        for i in range(unigram_count):
            self.columns[(pool[i],)] = indexes[i]
        rest = pool[unigram_count:]
        for j in range(len(rest) // 2):
            self.columns[(rest[2 * j], rest[2 * j + 1])] = indexes[unigram_count + j]
        self.width = len(indexes)
        self.stopwords = {s.decode("utf-8") for s in norm_attrs.get("stopwords", [])}
        self.idf = inits["idfcst"].astype(np.float32)
        suffixes = [""] + [str(k) for k in range(1, CATEGORY_COUNT)]
        self.coef = np.concatenate(
            [inits["coef" + s].astype(np.float32) for s in suffixes], axis=1)
        self.coef64 = self.coef.astype(np.float64)
        self.intercept = np.array(
            [inits["intercept" + s].astype(np.float32)[0] for s in suffixes],
            dtype=np.float32)

    def counts(self, text):
        """Term counts of one text, after lower-casing and stop-word removal."""
        lowered = text.lower()
        if lowered in self.stopwords:
            lowered = ""
        toks = tokens(lowered)
        vec = np.zeros(self.width, dtype=np.float32)
        for i, tok in enumerate(toks):
            col = self.columns.get((tok,))
            if col is not None:
                vec[col] += np.float32(1)
            if i + 1 < len(toks):
                col = self.columns.get((tok, toks[i + 1]))
                if col is not None:
                    vec[col] += np.float32(1)
        return vec

    def probabilities(self, text):
        """The six float32 probabilities, in category order."""
        x = self.counts(text) * self.idf
        # The runtime's L2 normaliser sums the squares one after another in
        # float32 and then takes each value as sqrt(square / sum); a pairwise
        # sum or x / sqrt(sum) differ from it in the last bit, which long
        # texts carry through to the sixth decimal of a probability.
        squares = x * x
        total = np.float32(0)
        for square in squares[np.nonzero(squares)[0]]:
            total = np.float32(total + square)
        if total > 0:
            x = np.sqrt(squares / total, dtype=np.float32) * np.sign(x)
        # The runtime's blocked float32 products land nearer the exact dot
        # product than a plain float32 one does, so take it in float64 and
        # round once.
        exact = x.astype(np.float64) @ self.coef64
        score = exact.astype(np.float32) + self.intercept
        one = np.float32(1)
        return (one / (one + np.exp(-score, dtype=np.float32))).astype(np.float32)
