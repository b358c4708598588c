/*
 * Compiles and links a vertex and fragment pair, giving the caller ownership of the program.
 */
#include "shader-program.h"

namespace tc {

std::unique_ptr<QOpenGLShaderProgram> buildProgram(const char* vertex, const char* fragment,
                                                   std::string& error, const char* what) {
    auto program = std::make_unique<QOpenGLShaderProgram>();
    // Evaluation stops at the first failing step, so the log below describes that step.
    if (!program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex) ||
        !program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment) || !program->link()) {
        error = what;
        error.append(" program failed: ");
        error.append(program->log().toStdString());
        return nullptr;
    }
    return program;
}

} // namespace tc
