/* kesto.h — interfaz pública de la biblioteca de cálculo Kesto.
 * Única cabecera compartida con el programa: la rutina KESTO, la constante de
 * versión de la interfaz y los códigos de estado. Compila como C y como C++. */
#ifndef KESTO_H
#define KESTO_H

#include <stdint.h>

/* Versión de la interfaz: el programa la deja en *codigoCalculo antes de la
 * llamada; la biblioteca la compara con la suya antes de hacer nada. */
#define KESTO_VERSION_INTERFAZ 20061031

/* Tipos de cálculo (argumento tipoCalculo). */
#define KESTO_CALCULO_LINEAL         1
#define KESTO_CALCULO_SEGUNDO_ORDEN  2
#define KESTO_CALCULO_PLASTICO       3   /* no disponible */

/* Códigos de estado devueltos en *codigoCalculo. Con 0..12 se escriben despNudo y resRotula;
 * con cualquier otro código quedan como estaban. */
#define KESTO_ESTADO_CORRECTO        0   /* 1..12: correcto, cifras significativas perdidas */
#define KESTO_ESTADO_MAX_CIFRAS     12   /* > 12: matriz mal condicionada (salvo 21, 100, 200,
                                            201, 205, 999) */
#define KESTO_ESTADO_MECANISMO      21   /* pivote exactamente nulo; también una barra sin rigidez
                                            (área o módulo nulos, o inercia nula con algún
                                            extremo rígido) */
#define KESTO_ESTADO_MOMENTO_ROTULA 100  /* reservado: lo trata el programa */
#define KESTO_ESTADO_RECHAZADO      200  /* versión distinta, segunda sección, tipo 3 con gdl
                                            libres, o datos imposibles: número de nudo o de
                                            sección fuera de rango, código de apoyo distinto de
                                            0 y 1, valor no finito, barra de longitud nula,
                                            nPasos < 1 en segundo orden, puntero nulo */
#define KESTO_ESTADO_FALLO_AUXILIAR 201  /* el fichero auxiliar (o la memoria que lo sustituye)
                                            no pudo escribirse o leerse, o un registro leído no
                                            corresponde a esta llamada */
#define KESTO_ESTADO_EXCESO_GDL     205  /* más de KESTO_MAX_GDL grados de libertad libres */
#define KESTO_ESTADO_NO_FINITO      999  /* la aritmética desbordó (pivote, multiplicador o
                                            resultado no finito); el programa lo trata como
                                            matriz mal condicionada */
#define KESTO_ESTADO_SIN_CONVERGENCIA (-1) /* segundo orden: 25 correcciones sin converger */
#define KESTO_ESTADO_DIVERGENTE     (-2) /* segundo orden: divergencia, o equilibrio inestable
                                            (la rigidez tangente del estado final tiene un
                                            pivote negativo) */

#define KESTO_MAX_GDL 500

/* Convención de llamada: __stdcall en Windows de 32 bits; la del C de la plataforma en el resto. */
#if defined(_WIN32) && !defined(_WIN64)
#define KESTO_LLAMADA __stdcall
#else
#define KESTO_LLAMADA
#endif

#if defined(_WIN32)
#if defined(KESTO_CONSTRUYENDO)
#define KESTO_EXPORTA __declspec(dllexport)
#else
#define KESTO_EXPORTA __declspec(dllimport)
#endif
#else
#define KESTO_EXPORTA __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Nombre del símbolo que el programa busca al enlazar la biblioteca. */
#define KESTO_SIMBOLO "KESTO"

/* Todas las matrices van por la dirección de su primer elemento, con el
 * elemento (nudo, barra o sección) variando más deprisa: el elemento (k, i)
 * de una matriz de n elementos está en la posición (i - 1) + n * (k - 1).
 * Unidades: fuerza en kp, longitud en cm, momento en kp·cm, giro en rad.
 *
 *  coordNudo      (2, nNudos)    entrada   X, Y de cada nudo (cm)
 *  propSeccion    (20, nSecciones) entrada propiedades de sección; se leen 1..6, 9, 18 y 20
 *                                          (1 E kp/cm², 2 coef. dilatación 1/grado, 3 límite
 *                                          elástico kp/cm², 4 área cm², 5 inercia cm⁴, 6 módulo
 *                                          resistente cm³, 20 factor de forma)
 *  cargaNudoComb  (3, nNudos)    entrada   fuerza X (kp), fuerza Y (kp), momento (kp·cm)
 *  cargaBarraComb (3, nBarras)   entrada   1 carga repartida según X global (kp/cm) o, en un
 *                                          cable, pretensado (kp); 2 carga repartida según Y
 *                                          global (kp/cm); 3 incremento de temperatura (grados)
 *  esfExtremo     (6, nBarras)   salida    esfuerzos en extremos, ejes locales: axil, cortante,
 *                                          momento en el origen; axil, cortante, momento en el
 *                                          final (kp, kp·cm); también zona de trabajo
 *  despNudo       (3, nNudos)    ent./sal. desplazamiento X, Y (cm) y giro (rad); valores de
 *                                          partida si *pasoActual != 1; escrito solo si hay éxito
 *  resRotula      (2, nBarras)   ent./sal. momento en origen y final (kp·cm), conservado en
 *                                          extremos con rótula plástica; escrito solo si hay éxito
 *  gdlNudo        (3, nNudos)    salida    numeración de grados de libertad
 *  apoyoNudo      (3, nNudos)    entrada   coacción X, Y, giro: 1 impedido, 0 libre
 *  defBarra       (6, nBarras)   entrada   nudo inicial, nudo final, sección, código de unión
 *                                          en origen y final (0 rígida, 2 cable, otro rótula),
 *                                          segunda sección (debe ser 0)
 *  nNudos, nBarras, nSecciones   por valor recuentos
 *  tipoCalculo    por valor      1 elástico lineal, 2 segundo orden elástico, 3 plástico (no disponible)
 *  codigoCalculo  dirección      entrada: KESTO_VERSION_INTERFAZ; salida: código de estado
 *  iterCalculo    dirección      salida: correcciones de equilibrio hechas (segundo orden)
 *  nPasos         por valor      incrementos de carga del cálculo de segundo orden (>= 1)
 *  pasoActual     dirección      incremento que se calcula, 1..nPasos
 *
 * La rutina no es reentrante: usa memoria estática y el fichero auxiliar "ATMP"
 * del directorio actual, creado en exclusiva (0600) y borrado antes de volver. Si
 * "ATMP" ya existe o no puede crearse, lo deja como está, guarda los registros en
 * memoria estática y calcula igual. Cada registro leído se comprueba; uno que no
 * corresponde a la llamada la termina con KESTO_ESTADO_FALLO_AUXILIAR. */
KESTO_EXPORTA void KESTO_LLAMADA KESTO(const double *coordNudo, const double *propSeccion,
                                       const double *cargaNudoComb, const double *cargaBarraComb,
                                       double *esfExtremo, double *despNudo, double *resRotula,
                                       int32_t *gdlNudo, const int32_t *apoyoNudo,
                                       const int32_t *defBarra, int32_t nNudos, int32_t nBarras,
                                       int32_t nSecciones, int32_t tipoCalculo,
                                       int32_t *codigoCalculo, int32_t *iterCalculo,
                                       int32_t nPasos, const int32_t *pasoActual);

/* Tipo del puntero con que el programa enlaza la rutina por su nombre. */
typedef void(KESTO_LLAMADA *KestoFuncion)(const double *, const double *, const double *,
                                          const double *, double *, double *, double *, int32_t *,
                                          const int32_t *, const int32_t *, int32_t, int32_t,
                                          int32_t, int32_t, int32_t *, int32_t *, int32_t,
                                          const int32_t *);

#ifdef __cplusplus
}
#endif

#endif /* KESTO_H */
