// The module has no program of its own: the page calls its C API (web/Api.h) once it is made.
int main() {
  return 0;
}
