# roomfall_fuzz(NAME DEPS libraries...) for each reader; the corpus lives in
# fuzz/corpus/NAME/.
