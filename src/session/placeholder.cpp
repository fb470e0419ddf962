namespace zg {}
